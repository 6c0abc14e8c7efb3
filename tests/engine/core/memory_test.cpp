#include <new>

#include "framework/bootstrap/generic_manager.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Fails for want of memory in each of the ways that an operation can.
class Hungry : public Component {
 public:
  static inline Event<> OnPing;

  void FailWhenPinged() {
    ListenWhileEnabled(OnPing, [] { throw std::bad_alloc(); });
  }
  Routine FailLater() {
    co_await NextFrame();
    throw std::bad_alloc();
  }
  Task<> FailUnawaited() {
    co_await NextFrame();
    throw std::bad_alloc();
  }
  // Its error is no want of memory, but the fault that tells of it cannot be written for one.
  Task<> FailWithoutRoomToTell() {
    co_await NextFrame();
    _tellable = false;
    throw EngineError("the float sank");
  }
  std::string Path() const override {
    if (!_tellable) throw std::bad_alloc();
    return Component::Path();
  }

 private:
  bool _tellable = true;
};
REGISTER_TYPE(Hungry);

// A manager whose start fails otherwise ends it anyway, and the game plays on.
class GreedyManager : public GenericManager<GreedyManager> {
  Routine InitializeManager() override {
    co_await NextFrame();
    throw std::bad_alloc();
  }
};
REGISTER_TYPE(GreedyManager);

struct ThrowsWhenDestroyed {
  ~ThrowsWhenDestroyed() noexcept(false) { throw std::bad_alloc(); }
};
void DestroyInANoexceptPath() noexcept { ThrowsWhenDestroyed(); }

// The game ends with its message and exit 1, never an abort, and before the frame after the failure goes on.
TEST(WantOfMemory, EndsTheRunWithAMessageWhereverItPasses) {
  const std::vector<std::pair<std::string, std::function<void(Hungry&)>>> failures = {
      {"an operation's edge", [](Hungry&) { Guarded(nullptr, [] { throw std::bad_alloc(); }); }},
      {"an event's handler",
       [](Hungry& hungry) {
         hungry.FailWhenPinged();
         Hungry::OnPing.Raise();
       }},
      {"a routine", [](Hungry& hungry) { hungry.Start(hungry.FailLater()); }},
      {"a task that nobody awaits", [](Hungry& hungry) { hungry.FailUnawaited(); }},
      {"the fault of a task that nobody awaits", [](Hungry& hungry) { hungry.FailWithoutRoomToTell(); }},
      {"a noexcept path", [](Hungry&) { DestroyInANoexceptPath(); }},
      {"a manager's start", [](Hungry&) { Spawn("[{name: Greedy, GreedyManager: {}}]"); }},
  };
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  for (const auto& [where, fail] : failures) {
    SCOPED_TRACE(where);
    EXPECT_EXIT(
        {
          Playtest::Prepare({});
          const auto hungry = SceneObject::Create("Angler")->Add<Hungry>();
          fail(*hungry);
          Playtest::Step(3);
          std::fprintf(stderr, "played on\n");
          std::exit(0);
        },
        testing::ExitedWithCode(1), "not enough memory to go on");
  }
}

}  // namespace
}  // namespace Pelorix
