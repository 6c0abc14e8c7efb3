/*
 * Drives the main menu as a player would, with scripted taps and drags, and checks which page
 * becomes active, what is announced and what the pages show. MenuHandler holds the active page and
 * is read after most moves; a wait follows each gesture because pages slide into place. Later
 * tests spawn a small pager of their own, to try settings and changes of pages that the real menu
 * does not go through. Countdown tests move the game's clock with Skip and compare the labels with
 * the time left. The tutorial fixture at the end runs single steps that open pages, popups and the
 * world.
 */
#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/match_data.h"
#include "duels/screens/reward_item_free_reward.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/common/time_span_formatter.h"
#include "framework/popups/popup_opener.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/running_game.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "menus/hub/snap_pager_meta_menu.h"
#include "menus/settings/settings_menu.h"
#include "playtest/bot/bot.h"
#include "progression/badges/badge_manager.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_slot.h"
#include "progression/league/league.h"
#include "progression/league/league_manager.h"
#include "progression/metapopups/energy_popup.h"
#include "progression/quests/daily_quest_big_reward_ui_handler.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;

class MainMenu : public RunningGame {
 protected:
  static void Swipe(const char* points) { Playtest::Run(fmt::format("drag {}; wait 1", points)); }
  // Going on means dragging to the left: x falls from 450 to 250, which pulls the next page in
  // from the right. SwipeBack is the same 200 to the right.
  static void SwipeOn() { Swipe("450 600 250 600"); }
  static void SwipeBack() { Swipe("100 600 300 600"); }

  // Gains the trophies that the daily quests' step asks for and claims it. The claim is needed as
  // well as the trophies, and it brings up a popup, which callers close with "tap Claim" before
  // going on.
  static void OpenUpTheQuests() {
    for (const TrophyRoadRewardInfo& step : Config<TrophyRoadConfigScriptable>()->rewardInfos) {
      if (step.gameModeId != UnlockableGameModes::DailyQuests) continue;
      Profile().ChangeTrophyAmount(step.requiredTrophies, "test", "test");
      TrophyRoadManager::Instance()->ClaimReward(step.id, "test", "test");
    }
  }
};

TEST_F(MainMenu, PagesAreReachedByTheBarAndBySwiping) {
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Main");
  // Before the first move no page counts as active, though the home page is on show. Tests that
  // need the home page to be the active one have to leave it and come back first.
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::None);

  SwipeOn();
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Powers);
  Playtest::Run("tap RodsTab; wait 1");
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Inventory");
  SwipeBack();
  SwipeBack();
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Shop);

  // A short, slow drag changes nothing.
  Playtest::Run("press 400 600; move 380 600; move 300 600; wait 1; release; wait 1");
  // The finger rests for a second before it lets go, so no speed is left at release, and 100 of
  // travel is not enough on its own to turn the page.
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Shop);
}

TEST_F(MainMenu, AnnouncesEachMoveOnceAlsoAfterBeingHidden) {
  std::vector<std::string> heard;
  MenuHandler::OnMenuSoonToBeActive.SubscribeForever([&](MenuIds) { heard.push_back("soon"); });
  MenuHandler::MenuBecameActive.SubscribeForever([&](MenuIds menu) { heard.push_back(EnumName(menu)); });
  // Hiding and showing the menu runs whatever it does on being disabled and enabled. If that
  // hooked it up a second time, one tap would be heard twice.
  SceneObject& pager = Scenes::Find<MenuHandler>()->Owner();
  pager.SetActive(false);
  pager.SetActive(true);

  Playtest::Run("tap LeagueTab; wait 1");
  // The exact list also fixes the order: the move is announced before the page becomes active.
  EXPECT_THAT(heard, ElementsAre("soon", "League"));
}

TEST_F(MainMenu, ALockedPageSaysWhatOpensItAndOpensWithItsStep) {
  EXPECT_TRUE(UiInspector::ShowsText("Claim at 16"));
  Playtest::Run("tap LeagueTab; wait 1; tap QuestsTab; wait 1");
  // The drag is held without a release, so that the next check sees what the locked page says
  // while it is pulled into view. Letting go must then slide back to the league.
  Playtest::Run("press 500 600; move 480 600; move 40 600; wait 0.2");
  EXPECT_TRUE(UiInspector::ShowsText("trophy road"));
  Playtest::Run("release; wait 1");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::League);

  OpenUpTheQuests();
  Playtest::Run("wait 1; tap Claim; wait 1; tap QuestsTab; wait 1");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::DailyQuests);
  EXPECT_FALSE(UiInspector::ShowsText("Requires"));
}

TEST_F(MainMenu, ASwipeSkipsAPageThatIsForcedShut) {
  // Without this the same swipe would reach the powers, as the first test shows; with that page
  // shut it must land on the one behind it instead of staying put.
  MenuHandler::SetMenuAvailability(MenuIds::Powers, false);
  SwipeOn();
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::League);
}

TEST_F(MainMenu, AListScrollsUprightAndPassesSidewaysDragsOn) {
  Playtest::Run("tap LuresTab; wait 1");
  const auto list = Scenes::FindNamed("LuresPage")->GetInChildren<ScrollView>();
  // 1 is the top of the list. Dragging the finger up the screen moves towards the end and lowers
  // the value, and dragging it down raises it again.
  list->SetNormalizedPosition(UiAxis::Vertical, 1);
  Swipe("270 800 260 700");
  EXPECT_LT(list->NormalizedPosition(UiAxis::Vertical), 0.95f);
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Lures);

  // From above the list too.
  const float inside = list->NormalizedPosition(UiAxis::Vertical);
  // Starts at a height of 200, above the list, and still has to scroll it.
  Swipe("20 200 30 400");
  EXPECT_GT(list->NormalizedPosition(UiAxis::Vertical), inside);

  const float scrolled = list->NormalizedPosition(UiAxis::Vertical);
  // 200 sideways against 40 down makes this a sideways drag, so it belongs to the pager. The list
  // may drift by no more than 0.05, and it must be enabled again afterwards, or it would no longer
  // scroll.
  Swipe("100 700 300 740");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Inventory);
  EXPECT_NEAR(list->NormalizedPosition(UiAxis::Vertical), scrolled, 0.05f);
  EXPECT_TRUE(list->IsEnabled());
}

TEST_F(MainMenu, ShowsOneBubbleAtATimeAndATapOnItLeadsThere) {
  // Leaves the home page and returns, which makes it the active page. A notification for the page
  // the player is on is dropped, as the check for Main below expects.
  Playtest::Run("tap ShopTab; wait 1; tap HomeTab; wait 1");
  const auto badges = BadgeManager::Instance();
  badges->AddNavigationNotification(MenuIds::Main, "Here");
  badges->AddNavigationNotification(MenuIds::League, "First");
  badges->AddNavigationNotification(MenuIds::Lures, "Second");
  Playtest::Wait(1);
  EXPECT_FALSE(badges->GetBadgeData().navigationNotifications.Contains(MenuIds::Main));
  // Two notifications remain and the bubble for the league was added first, so the text for the
  // lures has to wait.
  EXPECT_FALSE(UiInspector::ShowsText("Second"));

  Playtest::Run("tap First; wait 1");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::League);
  // Visiting a page uses up its own notification; the one for the lures stays queued.
  EXPECT_FALSE(badges->GetBadgeData().navigationNotifications.Contains(MenuIds::League));
  EXPECT_TRUE(badges->GetBadgeData().navigationNotifications.Contains(MenuIds::Lures));
}

TEST_F(MainMenu, TheBoostsCountdownIsReplacedAndRunsOut) {
  const auto boostFor = [](double seconds) {
    TimeManager::Instance()->UpdateTrophyBoostEndTime(TimeManager::TimeNow() +
                                                      TimeSpan::FromSeconds(seconds));
  };
  boostFor(30);
  // The later end time replaces the earlier one and is not added to it. After 1.5 seconds 123.5
  // are left, which is rounded up to 124 and shown as "2m 4s"; a sum of both would show half a
  // minute more.
  boostFor(125);
  Playtest::Wait(1.5);
  EXPECT_TRUE(UiInspector::ShowsText("2m 4s"));
  // An end that comes sooner must be taken over too. 1.4 seconds are over well within the wait of
  // 3, and the countdown has to disappear by itself.
  boostFor(1.4);
  Playtest::Wait(3);
  EXPECT_FALSE(UiInspector::Locate("BoostTime"));
}

// Each shows what is left by the game's clock, also after the game was suspended for five minutes.
TEST_F(MainMenu, CountdownsShowWhatIsLeftAfterASuspension) {
  // The same boost feeds two labels, one in the menu and one in the popup opened next. The free
  // reward's tile below runs a separate timer of 1500 seconds.
  TimeManager::Instance()->UpdateTrophyBoostEndTime(TimeManager::TimeNow() + TimeSpan::FromSeconds(600));
  IntegrationManager::Instance()->ShowTrophyBoost();
  const auto tile = Spawn(
      "[{use: prizes/free_tile, RewardItemFreeReward: {_rewardId: FreeReward1, "
      "_remainingTimeTimerLabel: ./Strip/Label}}]");
  const Ref<RewardItemFreeReward> reward = tile->Get<RewardItemFreeReward>();
  reward->Start(reward->TimeLeftTimer(1500));
  Playtest::Wait(1);
  Playtest::Skip(300);
  Playtest::Wait(1);

  const auto textOf = [](Ref<SceneObject> label) { return label->Get<Text>()->GetText(); };
  // 1 + 300 + 1 seconds have gone by. The boost has 600 - 302 = 298 left, shown as "4m 58s" or "4
  // min 58 sec", and the reward has 1500 - 302 = 1198, which is "19m 58s". A timer that only added
  // up frames would miss the 300 skipped.
  const std::pair<std::string, std::string> shown[] = {
      {textOf(Scenes::FindNamed("BoostTime")->Find("Amount")), "4m 58s"},
      {textOf(Scenes::FindNamed("TimeLeft")), "4 min 58 sec"},
      {textOf(tile->Find("Strip/Label")), "19m 58s"},
  };
  for (const auto& [text, expected] : shown) EXPECT_EQ(text, expected);

  // Another 301 seconds make 603 in all, which is past the boost's 600.
  Playtest::Skip(300);
  Playtest::Wait(1);
  EXPECT_FALSE(UiInspector::Locate("BoostTime")) << "the boost ended during the suspension";
  EXPECT_TRUE(Bot::Find("GetGems") || Bot::Find("Buy")) << "the popup offers it again";
}

// The pages' countdowns too: each shows what is left by the game's clock after a suspension, rounded up, and
// its screen moves on when its time runs out during one.
TEST_F(MainMenu, PagesCountDownByTheClockThroughASuspension) {
  OpenUpTheQuests();
  Playtest::Run("wait 1; tap Claim; wait 1; tap QuestsTab; wait 1");
  TimedChestManager& chests = *TimedChestManager::Instance();
  // The free slot is asked for before the chest is added, because the chest then fills it; this is
  // how the test knows where to find the chest.
  const int slot = chests.GetFreeChestSlot();
  chests.AddNextTimedChest(false, "test", "test");
  const Shared<TimedChest> chest = chests.GetChest(slot);
  // An hour is long enough for the chest to be still waiting after the 303 seconds below. It is
  // set before the unlocking starts, so that the end time is worked out from it.
  chest->MendUnlockDuration(3600);
  chests.StartUnlockingChest(slot, "test", "test");
  // Energy has to be below its maximum for the popup to have a next point to count down to.
  Wallet().ChangeCurrencyAmount(CurrencyIds::Energy, -3, "test", "test");
  Scenes::FindNamed("Energy")->Get<PopupOpener>()->OpenPopup();
  Playtest::Run("wait 1; skip 301; wait 1");

  const auto textOf = [](Ref<SceneObject> page, std::string_view name) {
    return page->FindDescendant(name)->Get<Text>()->GetText();
  };
  // Read after the skip, so it takes in any energy that was given while the game was suspended.
  const DateTime nextEnergy =
      CurrencyManager::Instance()->LastTimeEnergyGiven() +
      TimeSpan::FromSeconds(Config<CurrencyConfigScriptable>()->energyGainIntervalInSeconds);
  // The expected texts are built from the managers' end times with the formatters that the screens
  // share. No game time passes between reading a label and working out its expected text, so both
  // describe the same moment.
  const std::pair<std::string, std::string> shown[] = {
      {textOf(&Scenes::Find<League>(true)->Owner(), "Time"),
       "Time left: \n" + TimeSpanFormatter::TimeSpanToCountdownText(
                             TimeManager::TimeLeftUntil(LeagueManager::Instance()->GetLeagueEndTime()))},
      {textOf(&Scenes::Find<DailyQuestBigRewardUIHandler>(true)->Owner(), "TimeLeft"),
       TimeSpanFormatter::TimeSpanToCountdownText(
           TimeManager::TimeLeftUntil(DailyQuestManager::Instance()->GetDailyQuestsEndTime()))},
      {textOf(Scenes::Find<TimedChestSlot>()->Owner().Parent()->Find(fmt::format("Slot{}", slot)),
              "TimeLeft"),
       TimedChestSlot::GetFormattedTimerText(
           TimeManager::TimeLeftUntil(chest->UnlockEndTime()).TotalSeconds())},
      {textOf(&Scenes::Find<EnergyPopup>()->Owner(), "NextTime"),
       GemOffer::CountdownText(TimeManager::TimeLeftUntil(nextEnergy).TotalSeconds())},
  };
  for (const auto& [text, expected] : shown) EXPECT_EQ(text, expected);

  // Skips to one second after the chest's own end, in one jump, so its wait runs out while no
  // frames are played.
  Playtest::Skip((chest->UnlockEndTime() - TimeManager::TimeNow()).TotalSeconds() + 1);
  Playtest::Wait(1);
  EXPECT_EQ(chest->GetStatus(), TimedChestStatus::Claimable)
      << "the chest's wait ended during the suspension";
}

TEST_F(MainMenu, AQuestThatAMatchCompletedIsAnnouncedByABannerThatLeadsToIt) {
  OpenUpTheQuests();
  // The quests have to be open, and their popup closed, before the match starts; otherwise there
  // is no quest to complete. The page is visited once and left again, so that being on it at the
  // end can only come from the banner.
  Playtest::Run("wait 1; tap Claim; wait 1; tap QuestsTab; wait 1; tap HomeTab; wait 1; tap Play");
  Playtest::Until("the world", [] { return Bot::Find("OpenMenu").has_value(); });
  const DailyQuest quest = DailyQuestManager::Instance()->GetDailyQuests().front().quest;
  // Adds the quest's whole cap, which completes it whatever progress it had before.
  Counters().UpdateProgression(quest.progressionId, quest.ProgressionCap, "test", "test");

  // The reward is put in place first, because the end of the match is reported on the next line.
  MatchData::playerRewardGained = RewardIds::MatchReward1;
  IntegrationManager::Instance()->MatchEnded(false, 1, 2);
  Playtest::Run("until text Quest complete!; wait 1; tap QuestBanner/Sign; wait 4");
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::DailyQuests);
  EXPECT_FALSE(Bot::Find("QuestBanner/Sign"));
}

// A pager of four bare pages, on the first.
Ref<SnapPagerMetaMenu> SpawnPager(const std::string& settings) {
  // The settings are pasted into the pager's own block, so an empty string leaves its defaults.
  // The pages A to D carry the menu ids Shop, Lures, Main and League, which lets tests shut a page
  // through MenuHandler. Two steps are played at the end, so that the pager has started before a
  // test uses it.
  const auto root = Spawn(R"(
- use: ui/canvas
  Canvas: {order: 50}
  children:
    - name: Pager
      UiRect: {anchor: fill}
      Image: {}
      ScrollView: {content: ./Row}
      MenuHandler: {_snapPager: ., _startingMenu: Shop, _menus: [$A, $B, $C, $D]}
      SnapPagerMetaMenu: {)" +
                          settings + R"(}
      children:
        - name: Row
          UiRect: {}
          children:
            - {name: A, use: menus/hub/page, MenuBase: {menuId: Shop}}
            - {name: B, use: menus/hub/page, MenuBase: {menuId: Lures}}
            - {name: C, use: menus/hub/page, MenuBase: {menuId: Main}}
            - {name: D, use: menus/hub/page, MenuBase: {menuId: League}}
)");
  Playtest::Step(2);
  return root->GetInChildren<SnapPagerMetaMenu>();
}

TEST_F(MainMenu, ADragAmongFourPagesShowsTheNeighbourThatItUncovers) {
  const auto pager = SpawnPager("");
  // The finger stays down, so the pager is caught halfway between A and B. Those two canvases have
  // to be drawn, while C and D, which are out of sight, stay switched off.
  Playtest::Run("press 400 600; move 370 600; move 300 600");
  std::vector<bool> shown;
  for (const auto& canvas : pager->Owner().GetAllInChildren<Canvas>()) shown.push_back(canvas->IsEnabled());
  EXPECT_THAT(shown, ElementsAre(true, true, false, false));
}

TEST_F(MainMenu, AnEndlessPagerWrapsBothWays) {
  const auto pager = SpawnPager("infinitelyScroll: true");
  // From the first page, index 0, one step back wraps to the last, index 3.
  pager->GoToPreviousPanel();
  Playtest::Wait(2);
  EXPECT_EQ(pager->CurrentPanel(), 3);

  // A has the Shop id. Going on from 3 would wrap to 0, but that page is shut now, so the step
  // carries on to 1.
  MenuHandler::SetMenuAvailability(MenuIds::Shop, false);
  pager->GoToNextPanel();
  Playtest::Wait(2);
  EXPECT_EQ(pager->CurrentPanel(), 1);
}

TEST_F(MainMenu, AnUprightPagerFollowsUprightSwipes) {
  const auto pager = SpawnPager("movementAxis: Vertical, minimumSwipeSpeed: 100");
  // A sideways swipe must leave an upright pager alone.
  SwipeOn();
  EXPECT_EQ(pager->CurrentPanel(), 0);
  // On an upright pager a drag down the screen, from 300 to 500, goes on to the next page, and a
  // drag up goes back.
  Swipe("270 300 270 500");
  EXPECT_EQ(pager->CurrentPanel(), 1);
  Swipe("270 600 270 400");
  EXPECT_EQ(pager->CurrentPanel(), 0);
}

TEST_F(MainMenu, AFreePagerCentresItsPagesWhereverTheyLie) {
  const auto pager = SpawnPager("movementType: Free");
  UiRect& row = pager->Owner().Get<ScrollView>()->Content();
  row.SetAnchors(Vec2(0), Vec2(0));
  row.SetPivot(Vec2(0));
  // The row is made far larger than the screen and the third page is moved to 3000, 4000, away
  // from the even line of the others. The pager must then aim for the page's real position on both
  // axes, not for a multiple of the page size.
  row.SetSizeDelta(Vec2(9000));
  UiRect& page = UiRect::Of(*row.Owner().Child(2));
  page.SetAnchors(Vec2(0), Vec2(0));
  page.SetAnchoredPosition({3000, 4000});
  pager->GoToPanel(2);
  Playtest::Wait(2);
  EXPECT_EQ(pager->CurrentPanel(), 2);
  EXPECT_LT(glm::distance(page.Owner().Position(), pager->Owner().Position()), 0.01f);
}

TEST_F(MainMenu, APagerKeepsToItsPageWhileOthersComeAndGo) {
  const auto pager = SpawnPager("");
  const SceneObject& row = pager->Owner().Get<ScrollView>()->Content().Owner();
  // Checks that the current panel's page lies in the middle of the pager and returns its name. An
  // index that no longer fits after a change shows up either as a distance or as the wrong name.
  const auto centred = [&] {
    Playtest::Wait(1);
    const Ref<SceneObject> page = row.Child(pager->CurrentPanel());
    EXPECT_LT(glm::distance(page->Position(), pager->Owner().Position()), 0.01f);
    return page->Name();
  };
  pager->GoToPanel(2);
  // The page in front is taken away with no wait after GoToPanel, while the move may still be
  // under way. C slips from index 2 to 1 and has to remain the chosen page.
  pager->RemoveFromFront();
  EXPECT_EQ(centred(), "C");
  // The spare page pushes C back to index 2.
  pager->AddToFront(*Spawn("[{name: Spare, UiRect: {}}]"));
  EXPECT_EQ(centred(), "C");
  pager->RemoveFromBack();
  // The first removal takes D and the second takes C itself. Spare and B are left, so the pager
  // has to settle on B, the last page that remains.
  pager->RemoveFromBack();
  EXPECT_EQ(centred(), "B");
}

TEST_F(MainMenu, TransitionEffectsFollowEachPagesDistance) {
  // A page's height follows its distance from the middle: full size at 0 and half at 1000 to
  // either side. With B in the middle, A lies a page away and must have shrunk to 0.5.
  const auto pager = SpawnPager(R"(transitionEffects: [
      {label: localScale.y, values: {function: {-1000: 0.5, 0: 1, 1000: 0.5}}}])");
  const SceneObject& row = pager->Owner().Get<ScrollView>()->Content().Owner();
  pager->GoToPanel(1);
  Playtest::Wait(2);
  EXPECT_NEAR(row.Child(0)->LocalScale().y, 0.5f, 0.01f);
  EXPECT_NEAR(row.Child(1)->LocalScale().y, 1, 0.01f);
}

class TutorialInTheMenu : public MainMenu {
 protected:
  // Replaces the tutorial with one step that leads back to the stage the game was at. Finding that
  // stage again after 2 seconds proves that the step finished by itself, since a stuck one would
  // stay at Step35. It also leaves things ready for the next call. The target menu matters to
  // GoToAMenu; the other actions are given it too.
  static void RunStep(TutorialPopupActionType action) {
    const TutorialStepIds done = CurrentTutorialStage();
    Config<TutorialConfigScriptable>()->TutorialSteps = {
        {.id = TutorialStepIds::Step35, .nextStepId = done, .action = action, .ctaMenu = MenuIds::Lures}};
    TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step35);
    Playtest::Wait(2);
    EXPECT_EQ(CurrentTutorialStage(), done);
  }
};

TEST_F(TutorialInTheMenu, StepsLeadToPagesPopupsAndTheWorld) {
  RunStep(TutorialPopupActionType::GoToAMenu);
  EXPECT_EQ(MenuHandler::ActiveMenu, MenuIds::Lures);

  RunStep(TutorialPopupActionType::OpenSettings);
  // Run twice on purpose: a single tap on Close must leave no settings behind, so the second step
  // may not stack another popup on the first.
  RunStep(TutorialPopupActionType::OpenSettings);
  ASSERT_TRUE(Scenes::Find<SettingsMenu>());
  Playtest::Run("tap Close; wait 1");
  EXPECT_FALSE(Scenes::Find<SettingsMenu>(true));

  RunStep(TutorialPopupActionType::OpenTrophyRoad);
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Trophy Road");

  // Begins while the trophy road is still open, and entering the world has to close it.
  RunStep(TutorialPopupActionType::Play1P);
  Playtest::Until("the world", [] { return Bot::Find("OpenMenu").has_value(); });
  EXPECT_FALSE(TrophyRoadManager::Instance()->IsTrophyRoadOpen());
}

}  // namespace
}  // namespace Pelorix
