/*
 * Checks the trophy road from the arithmetic of its layout up to a bot that claims every step.
 * Many tests raise the trophies, open the road from its button and press its controls, then ask
 * the manager or the profile what came of it. The count that the road displays trails the real one
 * while the boat sails, and some controls are missing until it arrives, so Press waits for a
 * control before it taps. Tests that need a restart or other settings launch the game themselves.
 */
#include <fmt/core.h>

#include <filesystem>

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/platform/screen.h"
#include "engine/reflect/asset.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_inspector.h"
#include "framework/highlight/highlighter.h"
#include "framework/popups/popup_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/running_game.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"
#include "playtest/bot/learning.h"
#include "progression/trophyroad/trophy_road_cell.h"
#include "progression/trophyroad/trophy_road_item_data.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_reward_popup_config.h"
#include "progression/trophyroad/trophy_road_ui.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;

TrophyRoadManager& Road() { return *TrophyRoadManager::Instance(); }
const std::vector<TrophyRoadRewardInfo>& Steps() { return Config<TrophyRoadConfigScriptable>()->rewardInfos; }
void ChangeTrophies(int change) { Profile().ChangeTrophyAmount(change, "test", "test"); }
// Changes the count by the difference, so it ends exactly at the requirement, from above as well
// as from below.
void RaiseTrophiesTo(const TrophyRoadRewardInfo& step) {
  ChangeTrophies(step.requiredTrophies - Profile().GetTrophyCount());
}

void UntilPressable(const char* control) {
  Playtest::Until(control, [=] { return Bot::Find(control).has_value(); });
}

// Bot::Tap looks the control up anew after the half second, so one that has gone in the meantime
// fails the test.
void Press(const char* control) {
  UntilPressable(control);
  Playtest::Wait(0.5);
  EXPECT_TRUE(Bot::Tap(control)) << control;
}

void OpenRoad() {
  Press("TrophiesSlot/Trophies");
  Playtest::Run("until text Catch record fish");
}

TEST(TrophyRoadLayout, GivesEachStepAWindowWithItsRequirementInTheMiddle) {
  const std::vector<TrophyRoadRewardInfo> steps{
      {.requiredTrophies = 10}, {.requiredTrophies = 15}, {.requiredTrophies = 31}};
  const auto describe = [&](int count, int best) {
    std::string text;
    for (const TrophyRoadItemData& item : LayOutTrophyRoad(steps, count, best)) {
      text += fmt::format("[{} {} {:.2f}{}{}]", item.TrophyLimitLeftBorder, item.TrophyLimitRightBorder,
                          item.ProgressFill, item.IsActiveCell ? " active" : "", item.IsNext ? " next" : "");
    }
    return text;
  };
  // Neighbours meet halfway between their requirements: 10 and 15 at 12.5, which ends one window
  // at 12 and begins the next at 13, and 15 and 31 at 23. The last window reaches as far above 31
  // as below it, to 39.
  EXPECT_EQ(describe(8, 8), "[0 12 0.40 active next][13 23 0.00][23 39 0.00]");
  // The requirement lies at 0.5 and each half fills on its own scale: 8 of 10 gives 0.40, and 11,
  // halfway from 10 to 12, gives 0.75. The next step goes by the best count, so a best of 15 makes
  // it the step of 31.
  EXPECT_EQ(describe(11, 15), "[0 12 0.75 active][13 23 0.00][23 39 0.00 next]");
  EXPECT_EQ(describe(13, 13), "[0 12 1.00][13 23 0.00 active next][23 39 0.00]");
  // 23 lies in two windows, and the earlier one is active. A best of 31 leaves no next step.
  EXPECT_EQ(describe(23, 31), "[0 12 1.00][13 23 1.00 active][23 39 0.00]");
}

TEST_F(RunningGame, ARoadStepIsAnnouncedOnceAndStaysReached) {
  std::vector<int> announced;
  TrophyRoadManager::OnTrophyRoadRewardAvailable.SubscribeForever([&](int id, auto&&...) {
    // While the event is being raised the step cannot be claimed yet; that is possible only after
    // the change is done.
    EXPECT_FALSE(Road().CanClaimReward(id));
    announced.push_back(id);
  });
  RaiseTrophiesTo(Steps().at(1));
  // What was reached counts by the highest number of trophies, so the fall to 0 takes nothing away
  // and the second rise announces nothing.
  ChangeTrophies(-Profile().GetTrophyCount());
  EXPECT_TRUE(Road().CanClaimReward(Steps().at(1).id));
  RaiseTrophiesTo(Steps().at(1));
  EXPECT_THAT(announced, ElementsAre(Steps().at(0).id, Steps().at(1).id));
  EXPECT_FALSE(Road().CanClaimReward(Steps().at(2).id));

  const auto next = [] { return Road().GetNextUnclaimedReward(Road().GetMaxTrophiesReached()); };
  EXPECT_EQ(next().highestClaimed, nullptr);
  EXPECT_EQ(next().nextUnclaimed, &Steps().at(0));
  // Claims the second step over the first. The next one is looked for above the highest claimed
  // step, so the first now counts as missed.
  Road().ClaimReward(Steps().at(1).id, "test", "test");
  EXPECT_EQ(next().nextUnclaimed, &Steps().at(2));
  RaiseTrophiesTo(Steps().back());
  // The missed steps are given, but the last one, just reached, is left to be claimed.
  Road().GiveAllMissedTrophyRoadRewards();
  EXPECT_EQ(next().nextUnclaimed, &Steps().back());

  const int coins = *Wallet().GetCurrencyAmount(CurrencyIds::Coin);
  Road().ClaimReward(Steps().at(0).id, "test", "test");
  EXPECT_EQ(*Wallet().GetCurrencyAmount(CurrencyIds::Coin), coins);
}

// Keeps two configs in agreement: a step that unlocks something must have a popup under its id,
// and a plain step must have none. Whoever adds a step to one file learns here that the other
// needs a change.
TEST_F(RunningGame, EveryRoadStepThatOpensSomethingHasItsPopup) {
  for (const TrophyRoadRewardInfo& step : Steps()) {
    const bool opens =
        step.rewardType != TrophyRoadRewardType::NormalReward || step.gameModeId != UnlockableGameModes::None;
    EXPECT_EQ(Config<TrophyRoadRewardPopupConfig>()->TryGetRewardPopupInfo(step.id) != nullptr, opens)
        << "step " << step.id << " of config/tuning/trophy_road.yaml, " << step.rewardText
        << (opens ? ", opens something but has no popup" : ", opens nothing but has a popup")
        << " in config/wrappers/trophy_road_popups.yaml";
  }
  EXPECT_EQ(Road().TryGetItemUnlockTrophyCount(ItemIds::Item2), Steps().at(1).requiredTrophies);
  EXPECT_EQ(Road().TryGetItemUnlockTrophyCount(ItemIds::Item1), std::nullopt);
}

TEST_F(RunningGame, DuelsOpenWhenTheirRewardPopupHasClosed) {
  int confirmed = 0;
  TrophyRoadManager::OnTrophyRoadGameModeUnlocked.SubscribeForever([&](auto&&...) { ++confirmed; });
  RaiseTrophiesTo(Steps().front());
  OpenRoad();
  Press("ClaimStep");
  // Claiming the step only brings up its popup. The mode opens with the popup's own Claim, and the
  // event waits longer still, until Great! has closed the last popup.
  EXPECT_FALSE(Profile().IsGameModeUnlocked(UnlockableGameModes::Duels));
  Press("Claim");
  Playtest::Run("until text Unlocked!");
  EXPECT_TRUE(Profile().IsGameModeUnlocked(UnlockableGameModes::Duels));
  EXPECT_EQ(confirmed, 0);
  Press("Great!");
  EXPECT_EQ(confirmed, 1);
  Press("CloseRoad");
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

TEST(TrophyRoad, AModeIsNotLostByQuittingOnItsRewardPopup) {
  const Playtest::Options options = AfterTutorial();
  InOwnProcess([&] {
    StartGame(options);
    RaiseTrophiesTo(Steps().front());
    OpenRoad();
    Press("ClaimStep");
  });
  // The first process ended before the popup's Claim was pressed, so the mode must be open by the
  // time this one has started, with the step already used up.
  InOwnProcess([&] {
    StartGame(options);
    EXPECT_TRUE(Profile().IsGameModeUnlocked(UnlockableGameModes::Duels));
    EXPECT_FALSE(Road().CanClaimReward(Steps().front().id));
  });
}

TEST_F(RunningGame, AStepCanBeClaimedAfterARiseAndAnEqualFall) {
  RaiseTrophiesTo(Steps().front());
  // The count falls back to nothing, so the present number alone would show no reason for a claim.
  // The road has to go by the highest count reached.
  ChangeTrophies(-Profile().GetTrophyCount());
  OpenRoad();
  Press("ClaimStep");
  EXPECT_TRUE(Road().IsTrophyRoadRewardClaimed(Steps().front().id));
  EXPECT_EQ(Road().GetDisplayedMaxTrophiesReached(), Steps().front().requiredTrophies);
}

TEST_F(RunningGame, ClosingTheRoadInMidVoyageFreesTheScreenAndTheVoyageIsTakenUpAgain) {
  RaiseTrophiesTo(Steps().at(2));
  OpenRoad();
  Playtest::Wait(2);
  EXPECT_FALSE(Bot::Find("CloseRoad"));
  // While the boat sails there is no CloseRoad, so the road is left by way of the menu. The
  // displayed count then stays behind the real one, and the next opening has to sail the rest.
  MenuHandler::GoToMenu(MenuIds::Main);
  Playtest::Wait(0.5);
  EXPECT_FALSE(Road().IsTrophyRoadOpen());
  EXPECT_LT(Road().GetDisplayedTrophyCount(), Profile().GetTrophyCount());
  OpenRoad();
  UntilPressable("CloseRoad");
  EXPECT_EQ(Road().GetDisplayedTrophyCount(), Profile().GetTrophyCount());
}

TEST_F(RunningGame, ABubblePointsToTheBoatAndGoesBackToIt) {
  OpenRoad();
  Playtest::Wait(1);
  EXPECT_FALSE(Bot::Find("BubbleLeft"));
  // Pushes the strip to the left until the boat is out of sight.
  Playtest::Run("drag 500 500 40 500; wait 3");
  Press("BubbleLeft");
  EXPECT_FALSE(Bot::Find("BubbleLeft"));
  EXPECT_TRUE(Bot::Find("Boat"));
}

TEST_F(RunningGame, ACellShowsThePictureOfItsLastStepHoweverLateTheOthersLoad) {
  OpenRoad();
  Playtest::Wait(1);
  const Ref<TrophyRoadCell> cell = Scenes::Find<TrophyRoadCell>();
  const Ref<Image> picture = cell->Owner().Find("Showcase/Prize/Icon")->Get<Image>();
  const auto pictureOf = [](const TrophyRoadItemData& item) {
    return item.RewardConfig.rewardIconAssetReference->Name();
  };
  // Two steps whose pictures nothing has loaded yet. A's is at hand when the cell comes back to it, while B's
  // still loads.
  std::vector<TrophyRoadItemData> unseen;
  for (const TrophyRoadItemData& item : LayOutTrophyRoad(Steps(), 0, 0)) {
    // A picture that is already loaded would come at once, and nothing could arrive late.
    if (!Assets::IsLoaded(pictureOf(item), AssetKind::Of<Sprite>())) unseen.push_back(item);
  }
  ASSERT_GE(unseen.size(), 2u);
  const TrophyRoadItemData& a = unseen.at(0);
  const TrophyRoadItemData& b = unseen.at(1);
  cell->UpdateContent(a);
  Playtest::Wait(1);
  // B's picture starts to load and the cell goes straight back to A. When B's arrives it must be
  // dropped, or it would replace the right one.
  cell->UpdateContent(b);
  cell->UpdateContent(a);
  Playtest::Wait(1);
  ASSERT_TRUE(picture->GetSprite());
  EXPECT_EQ(picture->GetSprite()->AssetPath(), pictureOf(a));
  EXPECT_TRUE(picture->IsEnabled());
}

TEST(TrophyRoad, TheTutorialsStepStaysInReachHoweverFarTheBoatSails) {
  World::Enter();
  RaiseTrophiesTo(Steps().at(2));
  // One trophy more than the third step asks, so the boat sails well past the first step, which is
  // the tutorial's.
  ChangeTrophies(1);
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step18);
  Road().OpenTrophyRoad();
  Playtest::Wait(10);
  EXPECT_TRUE(Highlighter::IsHighlighting());
  Press("ClaimStep");
  EXPECT_TRUE(Road().IsTrophyRoadRewardClaimed(Steps().front().id));
  Press("Claim");
  Press("Great!");
  // Its cell goes into the pool and comes back.
  Playtest::Run("drag 500 500 40 500; wait 2; drag 40 500 500 500; wait 2");
  EXPECT_FALSE(Highlighter::IsHighlighting());
  Press("CloseRoad");
  EXPECT_EQ(Scenes::ActiveName(), "FishingWorld");
}

int ShownHands() {
  // Counts the hands instead of looking for one, so that a second hand shown at the same time
  // fails the test.
  return int(std::ranges::count_if(Scenes::FindAll<UiRect>(), [](const Ref<UiRect>& rect) {
    return rect->Owner().Name() == "Pointer" && rect->Owner().IsActiveInHierarchy();
  }));
}

class TutorialRoadStep : public testing::TestWithParam<const char*> {};

// A player who fished more than the lessons ask has trophies for several steps, and on a wide screen the boat
// sails past steps that claim themselves. However the strip is pushed meanwhile, the tutorial's step stays
// wholly in sight with the one hand on its claim, and no popup comes up under its highlight.
TEST_P(TutorialRoadStep, StaysInSightWithTheHandOnItWhileTheStripIsPushed) {
  Playtest::Options options = AfterTutorial();
  options.size = GetParam();
  World::Enter(options);
  RaiseTrophiesTo(Steps().at(7));
  TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step18);
  Road().OpenTrophyRoad();
  // Until the boat reaches it, the step has no claim.
  Playtest::Wait(2.5);
  const Rect screen{Vec2(0), Vec2(Screen::Size())};
  for (int push = 0; push < 8 && !HasFailure(); ++push) {
    const std::optional<UiElement> pointed = PointedAt();
    ASSERT_TRUE(pointed) << "after push " << push;
    const Ref<TrophyRoadCell> cell = pointed->object->GetInParents<TrophyRoadCell>();
    ASSERT_TRUE(cell) << pointed->object->Path();
    EXPECT_EQ(cell->Index(), 0);
    const Rect claim = UiRect::Of(*pointed->object).ScreenRect();
    EXPECT_TRUE(screen.Contains(claim.min) && screen.Contains(claim.max)) << "after push " << push;
    EXPECT_EQ(ShownHands(), 1);
    EXPECT_FALSE(PopupManager::Instance()->GetActivePopup());

    // Even pushes begin on the highlighted part, odd ones on the claim button, and the direction
    // changes after every two. Four pushes thus pair each starting place with each direction once,
    // and eight do so twice.
    const Ref<SceneObject> from =
        push % 2 ? &cell->GetButton()->Owner() : cell->GetStuffToHighlight().front();
    const Vec2 start = UiRect::Of(*from).ScreenRect().Center();
    Playtest::Drag(start, start + Vec2((push % 4 < 2 ? -0.4f : 0.4f) * screen.Size().x, 0), 0.3);
    Playtest::Wait(1);
  }
  Press("ClaimStep");
  EXPECT_TRUE(Road().IsTrophyRoadRewardClaimed(Steps().front().id));
  Press("Claim");
  Press("Great!");
  Playtest::Wait(10);
  EXPECT_FALSE(Highlighter::IsHighlighting());
  // A step that waited may claim itself once the boat arrives.
  while (Bot::Tap("Great!")) Playtest::Wait(1);
  // And the strip goes where the finger takes it again.
  const Ref<TrophyRoadUI> road = Scenes::Find<TrophyRoadUI>();
  // Steps without a cell at the moment give nothing, so the search goes on to the first step that
  // has one.
  int shown = 0;
  while (!road->GetTrophyRoadItem(shown)) ++shown;
  const float anchor = road->GetTrophyRoadItem(shown)->GetAnchor();
  Playtest::Drag(screen.Center(), screen.Center() - Vec2(0.4f * screen.Size().x, 0), 0.3);
  Playtest::Wait(1);
  // Either proves that the strip moved: the cell has gone, or it stands at another anchor.
  EXPECT_TRUE(!road->GetTrophyRoadItem(shown) || road->GetTrophyRoadItem(shown)->GetAnchor() != anchor);
  // Steps that come into sight now claim themselves.
  for (int glance = 0; glance < 4; ++glance) {
    Playtest::Wait(1);
    Bot::Tap("Great!");
  }
  Press("CloseRoad");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialRoadStep, testing::Values("540x960", "540x1200", "1280x720"));

TEST(TrophyRoad, OpensOverAPageOfTheWorldAndLeavesWhatTheWorldMakesMeanwhile) {
  World::Enter();
  Press("LeagueShortcut");
  OpenRoad();
  Playtest::Wait(1);
  // Made while the road lies over the world; closing the road may remove only what is its own.
  const Ref<SceneObject> lure = SceneObject::Create("Lure");
  Press("CloseRoad");
  EXPECT_FALSE(Road().IsTrophyRoadOpen());
  EXPECT_TRUE(lure);
}

TEST_F(RunningGame, TheBotClaimsTheWholeRoadAndWithItTheStagesAndTheQuestsPage) {
  EXPECT_FALSE(MenuBase::IsReachable(MenuIds::DailyQuests));
  RaiseTrophiesTo(Steps().back());
  const auto isClaimed = [](const auto& step) { return Road().IsTrophyRoadRewardClaimed(step.id); };
  Bot bot;
  // The bot goes on after the last claim until the road is closed too, or the tap on the tab below
  // would not reach it.
  for (int turn = 0; turn < 2000 && (!std::ranges::all_of(Steps(), isClaimed) || Road().IsTrophyRoadOpen());
       ++turn)
    bot.TakeTurn();
  EXPECT_TRUE(std::ranges::all_of(Steps(), isClaimed));
  // Stages count from 0, so the last island has the number IslandCount() - 1.
  EXPECT_EQ(Profile().GetStage(), World::IslandCount() - 1);
  Playtest::Run("wait 1; tap QuestsTab; wait 2");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::DailyQuests);
}

TEST(TrophyRoad, SwitchedOffItFollowsNothingAndTheMenusDoWithoutIt) {
  const Playtest::Options options = AfterTutorial();
  Playtest::Launch(options);
  const auto rules = Assets::Load<IntegrationConfigScriptable>("config/tuning/integration");
  // The switches are set after the launch but before `start`, so the game begins with them off and
  // nothing has followed the trophies yet.
  rules->enableTrophyRoad = rules->enableTimedChests = false;
  Playtest::Run("start; wait 1");
  TrophyRoadManager::OnTrophyCountChanged.SubscribeForever([](auto&&...) { ADD_FAILURE(); });

  RaiseTrophiesTo(Steps().at(1));
  Wallet().DequeueAllVisuals();
  EXPECT_FALSE(Road().CanClaimReward(Steps().at(0).id));
  EXPECT_EQ(Road().GetMaxTrophiesReached(), 0);
  Playtest::Run("wait 2; tap TrophiesSlot/Trophies; tap TrophyRoadButton; wait 1");
  // The trophies themselves are still counted and shown; only the road keeps no record of them.
  EXPECT_TRUE(UiInspector::ShowsText(ToText(Steps().at(1).requiredTrophies)));
  EXPECT_FALSE(Road().IsTrophyRoadOpen());
  Playtest::Run("tap RodsTab; wait 1; tap PowersTab; wait 1; tap HomeTab; wait 1; tap Play");
  UntilPressable("OpenMenu");
  // No save may have been written, even after a rise in trophies, a tour of the menus and a start
  // of play.
  EXPECT_FALSE(
      std::filesystem::exists(options.dataDirectory + "/" + TrophyRoadManager::TESSEL_SAVE_FILE_NAME));
}

}  // namespace
}  // namespace Pelorix
