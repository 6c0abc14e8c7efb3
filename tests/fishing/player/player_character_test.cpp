/*
 * Drives the avatar through whole playtests. One test carries its position from one process to the
 * next, one steers it with the keys, and one leaves and re-enters a duel area by raising the
 * trigger's events by hand.
 */
#include "duels/duel/duel_area_trigger.h"
#include "engine/platform/application.h"
#include "engine/ui/ui_inspector.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using namespace World;

TEST(PlayerAvatar, StandsWhereItWasWhenTheGameWasPaused) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    Enter(options);
    BridgeTo(1)->OpenBridge();
    Walk(MarketPad(1));
    // Pausing is the last step before this process ends, so the position the next process checks
    // has to be stored by then.
    Application::SetPaused(true);
  });
  InOwnProcess([&] {
    Enter(options);
    EXPECT_LT(glm::distance(PlayerPosition(), MarketPad(1)), 0.6f);
    EXPECT_EQ(State()->GetPlayerIslandId(), 1);
  });
}

TEST(PlayerAvatar, FollowsTheKeysAcrossTheScreenUnlessItIsLocked) {
  Enter();
  Playtest::Run("key Up down; wait 1");
  EXPECT_LT(PlayerPosition().z, 12);
  EXPECT_LT(PlayerCharacter::GetPlayerTransform()->Forward().z, -0.99f);

  Scenes::Find<PlayerCharacter>()->SetCharacterMovement(false, false);
  Playtest::Wait(0.5);
  // Sampled half a second after the lock with Up still held, so only movement from here on counts
  // against it.
  const Vec3 lockedAt = PlayerPosition();
  Playtest::Run("wait 1; key Up up; wait 1");
  EXPECT_LT(glm::distance(PlayerPosition(), lockedAt), 0.01f);
}

TEST(PlayerAvatar, IsCountedOutOfADuelAfterFiveSecondsAway) {
  Enter();
  bool left = false;
  PlayerCharacter::OnPlayerLeftDuel.SubscribeForever([&] { left = true; });
  PlayerCharacter::isDueling = true;

  DuelAreaTrigger::OnPlayerEntersDuelArea.Raise(false);
  Playtest::Wait(3);
  DuelAreaTrigger::OnPlayerEntersDuelArea.Raise(true);
  Playtest::Wait(3);
  DuelAreaTrigger::OnPlayerEntersDuelArea.Raise(false);
  // The first absence of 3 seconds must not count: 3 + 4.8 would already be past five. The count
  // starts again at each exit, so 4.8 still shows 1 and 5.4 ends the duel.
  Playtest::Wait(4.8);
  EXPECT_TRUE(UiInspector::ShowsText("Return to duel area in 1"));
  EXPECT_FALSE(left);

  Playtest::Wait(0.6);
  EXPECT_TRUE(left);
  EXPECT_FALSE(PlayerCharacter::isDueling);
}

}  // namespace
}  // namespace Pelorix
