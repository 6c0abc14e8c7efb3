/*
 * Checks the direction that the input manager reports for one source id as an on-screen stick and
 * the keyboard compete for it. The fixture spawns the manager before the stick, and the helpers
 * press, drag and compare.
 */
#include "framework/input/input_manager.h"
#include "engine/platform/input.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

const Vec2 kOnStick(300, 500);
constexpr char kStick[] = "[{name: Hud, use: ui/canvas, children: [{name: Stick, use: input/joystick}]}]";

class InputManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Prepare({});
    Spawn("[{name: Input, InputManager: {}}]");
    _hud = Spawn(kStick);
    Playtest::Step();
  }

  static void PushStick(Vec2 by) {
    Playtest::Press(kOnStick);
    Playtest::Move(kOnStick + by);
  }
  static void ExpectInput(Vec2 direction, bool active) {
    EXPECT_LT(glm::distance(InputManager::Instance()->GetInput("Player"), direction), 1e-3f);
    EXPECT_EQ(InputManager::Instance()->IsInputActive("Player"), active);
  }

  Ref<SceneObject> _hud;
};

TEST_F(InputManagerTest, FallsBackToTheKeysWhileTheStickIsIdle) {
  Spawn("[{name: Keys, KeyboardInput: {_inputSourceId: Player, _setAsDefaultInputSource: false}}]");
  Playtest::Run("key Right down; key Up down");
  // Right and Up give (1, 1), scaled to a length of 1. The keys supply a direction but do not
  // count as active input.
  ExpectInput(Vec2(0.7071f), false);
  // Left and Right cancel out, which leaves Up alone.
  Playtest::Run("key Left down");
  ExpectInput({0, 1}, false);
  // The push is 30 long, so 18 / 30 and -24 / 30 give the direction, and the stick wins over the
  // held keys.
  PushStick({18, -24});
  ExpectInput({0.6f, -0.8f}, true);
}

TEST_F(InputManagerTest, TheStickObeysOneFingerAndLetsGoWhenHidden) {
  PushStick({-200, 0});
  // A second finger on the middle of the stick would pull it to zero if it were followed, and its
  // release would let go.
  InputQueue::Press(1, kOnStick);
  Playtest::Step();
  InputQueue::Release(1);
  Playtest::Step();
  ExpectInput({-1, 0}, true);

  _hud->SetActive(false);
  _hud->SetActive(true);
  // The first finger is still down, but hiding the stick has ended its hold, so moving it does
  // nothing.
  Playtest::Move(kOnStick);
  ExpectInput({0, 0}, false);
  EXPECT_EQ(_hud->FindDescendant("Base")->LocalPosition(), Vec3(0));
}

TEST_F(InputManagerTest, AReplacedSourceDoesNotTakeItsReplacementWithIt) {
  const auto next = Spawn(kStick);
  Playtest::Step();
  // The old stick goes after the new one has taken over the same id, so its removal must leave the
  // newer entry alone.
  _hud->DestroyNow();
  PushStick({0, 50});
  ExpectInput({0, 1}, true);

  next->DestroyNow();
  ExpectInput({0, 0}, false);
}

}  // namespace
}  // namespace Pelorix
