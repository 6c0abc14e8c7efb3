/*
 * Checks when components, coroutines, event handlers and scenes start, stop and let go. Probes
 * write lines to the shared trace, and TakeTrace hands them over and empties it, so an expectation
 * sees only what happened since the last one. A Routine is started on a host component and ends
 * with that host, while a Task runs from the mere call and goes on after its owner is destroyed.
 */
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> trace;
std::vector<std::string> TakeTrace() { return std::exchange(trace, {}); }

// Notes its hooks, and offers the coroutines that the tests need.
class Probe : public Component {
 public:
  // Goes through the owner, so a note made after destruction also proves that component and owner
  // can still be read.
  void Note(const std::string& what) { trace.push_back(Owner().Name() + " " + what); }

  Routine DoThenWait(std::function<void()> action) {
    // Lives in the coroutine's frame across the wait. The action may end this very routine, and
    // reading the text afterwards needs that frame to be still whole.
    const std::string local = "a local long enough to live on the heap";
    co_await NextFrame();
    action();
    Note("ran on with " + local.substr(0, 7));
    co_await NextFrame();
    Note("resumed");
  }
  Routine Nest(Routine child) {
    try {
      co_await child;
    } catch (const EngineError&) {
      Note("caught");
    }
    Note("parent ended");
  }
  // Takes its text by value because the coroutine outlives the call; a reference to a temporary
  // would dangle after the wait.
  Routine NoteAfter(float seconds, std::string what) {
    co_await Seconds(seconds);
    Note(what);
  }
  Task<int> AnswerLater() {
    co_await RealSeconds(1);
    Note(IsDestroyed() ? "destroyed" : "alive");
    // Reads a member after the wait, when the component may already be destroyed. Its 42 letters
    // make the answer 42.
    co_return Count(_heapText);
  }
  Task<> FailLater() {
    co_await NextFrame();
    Ref<SceneObject>()->Name();
  }
  Routine AwaitAnswer() { Note(ToText(co_await AnswerLater())); }
  Task<> CatchFailure() {
    try {
      co_await FailLater();
    } catch (const EngineError&) {
      Note("caught");
    }
  }

 private:
  std::string _heapText = std::string(42, 'x');
};
REGISTER_TYPE(Probe);

class HookProbe : public Probe {
 public:
  static inline Event<> OnPing;

 private:
  void Wake() override { Note("wake"); }
  void Enabling() override {
    Note("enable");
    ListenWhileEnabled(OnPing, [this] { Note("ping"); });
  }
  void FirstFrame() override { Note("first"); }
  void Frame() override { Note("frame"); }
  void LateFrame() override { Note("late"); }
  void Disabling() override { Note("disable"); }
  void Destroying() override { Note("destroy"); }
};
REGISTER_TYPE(HookProbe);

class Lifetimes : public testing::Test {
 protected:
  void SetUp() override { Playtest::Prepare({}); }
  static Ref<Probe> NewProbe(const std::string& name = "A") {
    return SceneObject::Create(name)->Add<Probe>();
  }
};

TEST_F(Lifetimes, HooksFollowActivationAndDestruction) {
  const auto root = Spawn("[{name: A, active: false, HookProbe: {}, children: [{name: B, HookProbe: {}}]}]");
  const auto child = root->Find("B")->Get<HookProbe>();
  EXPECT_THAT(TakeTrace(), IsEmpty());

  root->SetActive(true);
  // Both wake, parent first, before either is enabled.
  EXPECT_THAT(TakeTrace(), ElementsAre("A wake", "B wake", "A enable", "B enable"));
  child->SetEnabled(false);
  HookProbe::OnPing.Raise();
  Playtest::Step();
  // B was disabled before its first frame, so it hears no ping and gets no frame hooks.
  EXPECT_THAT(TakeTrace(), ElementsAre("B disable", "A ping", "A first", "A frame", "A late"));

  root->Destroy();
  EXPECT_TRUE(child);
  Playtest::Step();
  // Destroy takes effect at the end of the frame, so A still gets its frame and late frame. B was
  // disabled already and gets no second disable.
  EXPECT_THAT(TakeTrace(), ElementsAre("A frame", "A late", "A disable", "A destroy", "B destroy"));
  EXPECT_TRUE(child == nullptr);
  EXPECT_THROW(child->Owner(), EngineError);
  EXPECT_EQ(SceneObject::LiveCount(), 0);
}

TEST_F(Lifetimes, ARoutineThatEndsItselfRunsOnToItsNextWait) {
  const std::vector<std::function<void(Probe&)>> endings = {
      [](Probe& probe) { probe.StopAllRoutines(); },
      [](Probe& probe) { probe.Owner().SetActive(false); },
      [](Probe& probe) { probe.Owner().DestroyNow(); },
      [](Probe& probe) { probe.DestroyComponentNow(); },
  };
  for (const auto& end : endings) {
    const auto probe = NewProbe();
    // The ending runs inside the child while the parent awaits it. The child goes on to its next
    // wait and notes that it ran on, but neither its "resumed" nor the parent's "parent ended" may
    // follow.
    const RoutineHandle handle = probe->Start(probe->Nest(probe->DoThenWait([&] { end(*probe); })));
    Playtest::Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("A ran on with a local"));
    EXPECT_TRUE(handle && !handle.IsRunning());
  }
}

TEST_F(Lifetimes, RoutinesResumeInStartOrderAndNeverInTheSameFrame) {
  const auto probe = NewProbe();
  probe->Start(probe->NoteAfter(0.1f, "slow"));
  probe->Start(probe->NoteAfter(0, "first"));
  probe->Start(probe->NoteAfter(-1, "second"));
  EXPECT_THAT(trace, IsEmpty());
  // Waits of 0 and -1 both last until a later frame, and start order decides between them, not the
  // smaller number. The wait of 0.1 s needs a third step.
  Playtest::Step(2);
  EXPECT_THAT(TakeTrace(), ElementsAre("A first", "A second"));
  Playtest::Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A slow"));
}

TEST_F(Lifetimes, ARoutineOnAnotherHostOutlivesItsOwnObject) {
  const auto guest = NewProbe("Guest");
  // The coroutine belongs to Guest but runs on Host, so destroying Guest does not stop it.
  NewProbe("Host")->Start(guest->NoteAfter(1, "still readable"));
  guest->Owner().Destroy();
  Playtest::Wait(1);
  EXPECT_THAT(TakeTrace(), ElementsAre("Guest still readable"));
}

TEST_F(Lifetimes, ATaskOutlivesItsOwnerAndARoutineThatAwaitsItDoesNot) {
  const auto kept = NewProbe("Kept");
  const auto doomed = NewProbe("Doomed");
  kept->Start(kept->AwaitAnswer());
  doomed->Start(doomed->AwaitAnswer());
  doomed->Owner().Destroy();
  Playtest::Wait(2);
  // Doomed's task finishes and finds its owner destroyed, but the routine that awaited it is gone,
  // so no "Doomed 42" follows.
  EXPECT_THAT(TakeTrace(), ElementsAre("Kept alive", "Doomed destroyed", "Kept 42"));
  EXPECT_EQ(SceneObject::LiveCount(), 1);
}

TEST_F(Lifetimes, AnErrorIsCaughtAcrossAwaitsOrEndsItsOperationAlone) {
  const auto probe = NewProbe();
  const auto fail = [] { throw EngineError("snapped"); };
  probe->Start(probe->Nest(probe->DoThenWait(fail)));
  probe->CatchFailure();
  Playtest::Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A caught", "A parent ended", "A caught"));
  EXPECT_FALSE(Log::HasFaults());

  // Two of these three fail uncaught in the same frame. Each failure ends its own operation and is
  // logged under its object and component, and the third still runs.
  probe->Start(probe->DoThenWait(fail));
  probe->FailLater();
  probe->Start(probe->NoteAfter(0, "unharmed"));
  Playtest::Step();
  EXPECT_THAT(TakeTrace(), ElementsAre("A unharmed"));
  EXPECT_THAT(Log::TakeFaults(),
              ElementsAre("A (Probe): snapped", HasSubstr("A (Probe): followed a reference")));
}

TEST_F(Lifetimes, ARaiseGoesOverASnapshotAndSkipsTheDestroyed) {
  Event<std::string> event;
  const auto first = NewProbe("First");
  const auto removed = NewProbe("Removed");
  const auto destroyed = NewProbe("Destroyed");
  // The outer raise keeps the list it began with: Removed still hears "outer", the newly added
  // Note does not, and Destroyed is skipped. The inner raise takes a new list, with Note on First
  // in it and Removed gone, which gives "First inner". The throw is logged and does not stop the
  // outer raise from reaching Removed.
  event.Subscribe(first.Get(), [&](const std::string& what) {
    if (what != "outer") return;
    event.Unsubscribe(removed.Get(), &Probe::Note);
    destroyed->Owner().DestroyNow();
    event.Subscribe(first.Get(), &Probe::Note);
    event.Raise("inner");
    throw EngineError("snapped");
  });
  event.Subscribe(removed.Get(), &Probe::Note);
  event.Subscribe(destroyed.Get(), &Probe::Note);

  event.Raise("outer");
  EXPECT_THAT(TakeTrace(), ElementsAre("First inner", "Removed outer"));
  EXPECT_EQ(Log::TakeFaults().size(), 1u);

  // A handler that leaves and destroys its own listener may still use both until it returns.
  Event<> leaving;
  const auto self = NewProbe("Self");
  // The handler needs its own subscription, which exists only once Subscribe has returned, so it
  // captures a shared holder that is filled afterwards.
  auto subscription = std::make_shared<Subscription>();
  *subscription = leaving.Subscribe(self.Get(), [probe = self.Get(), subscription] {
    subscription->Cancel();
    probe->Owner().DestroyNow();
    probe->Note("left, and still here");
  });
  leaving.Raise();
  leaving.Raise();
  Playtest::Step();
  leaving.Raise();
  EXPECT_THAT(TakeTrace(), ElementsAre("Self left, and still here"));
  EXPECT_FALSE(self);
}

TEST_F(Lifetimes, ScenesFinishInOrderAndSpareWhatIsKept) {
  const SceneOperation held = Scenes::LoadAdditive("Tutorial");
  held.HoldActivation(true);
  const SceneOperation unknown = Scenes::LoadAdditive("Atlantis");
  // Operations finish in the order they began, so even the failure of Atlantis waits behind the
  // held Tutorial.
  Playtest::Step(2);
  EXPECT_EQ(held.Progress(), SceneOperation::kReadyProgress);
  EXPECT_FALSE(unknown.IsDone());

  held.HoldActivation(false);
  Playtest::Step();
  EXPECT_TRUE(unknown.IsDone() && Log::Contains("Atlantis"));
  ASSERT_EQ(Scenes::ActiveName(), "Tutorial");

  // Both are made while Tutorial is the active scene, so its unloading takes the one that was not
  // marked to be kept.
  const auto visitor = NewProbe();
  const auto resident = NewProbe();
  resident->Owner().KeepAcrossScenes();
  Scenes::Unload("Tutorial");
  Playtest::Step();
  EXPECT_TRUE(!visitor && resident);
}

TEST_F(Lifetimes, WorldPosesHoldUnderAMovedTurnedAndScaledParent) {
  const auto parent = Spawn("[{name: P, position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}]");
  const auto child = SceneObject::Create("C");
  child->SetPosition({5, 2, 3});
  child->SetParent(parent, true);
  // The child is (4, 0, 0) away. Undoing the turn gives (0, 0, 4), and undoing the scale of 2
  // gives (0, 0, 2). With the parent at the origin, the same local place leads back to (4, 0, 0).
  EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
  EXPECT_LT(glm::distance(child->Forward(), kForward), 1e-5f);
  parent->SetLocalPosition({0, 0, 0});
  EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-5f);
  EXPECT_THROW(parent->SetParent(child), EngineError);
}

}  // namespace
}  // namespace Pelorix
