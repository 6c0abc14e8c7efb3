/*
 * Records the names reported by GameBootstrapper while popups open and close over one screen.
 */
#include "framework/bootstrap/game_bootstrapper.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(ScreenNames, FollowTheTopPopupAndThenReturnToTheScreenBelow) {
  Playtest::Prepare({});
  std::vector<std::string> reported;
  GameBootstrapper::OnScreenChanged.SubscribeForever([&](std::string name) { reported.push_back(name); });
  GameBootstrapper::SetScreen("Shop");
  for (const char* popup : {"Offer", "Question", "Reward", "Reward"}) GameBootstrapper::SetPopupScreen(popup);
  // Question closes beneath Reward, so nothing is reported; one close of the doubled Reward
  // uncovers Offer, and closing Offer uncovers Shop.
  for (const char* popup : {"Question", "Reward", "Offer"}) GameBootstrapper::PopupScreenClosed(popup);
  EXPECT_THAT(reported,
              testing::ElementsAre("Shop", "Offer", "Question", "Reward", "Reward", "Offer", "Shop"));
}

}  // namespace
}  // namespace Pelorix
