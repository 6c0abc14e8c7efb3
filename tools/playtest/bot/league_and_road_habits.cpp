/*
 * Takes the results of leagues and tournaments, and claims the steps of the trophy road, a tap or
 * a swipe at a time. The errands only open the menu or the road; the prompt habits then deal with
 * the popup or scene that appears, on later turns. FirstClaimableStep both starts a trip along the
 * road and decides when it ends. LookForLeagueResults and CloseWorldMenu share a flag, so that the
 * menu is closed only after the bot has opened it for a result.
 */
#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "progression/league/daily_league_end_popup.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_manager.h"
#include "progression/league/promotion_pop_up.h"
#include "progression/trophyroad/trophy_road_cell.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_ui.h"

namespace Pelorix {

namespace {

constexpr double kGlanceSeconds = 0.5;
// Slow enough that the strip does not fly on.
constexpr double kSwipeSeconds = 0.6;

// Under the results. Other habits open that menu too, and want it to stay open.
bool leftWorldMenuOpen = false;

Ref<Popup> ActivePopup() {
  return PopupManager::InstanceExists() ? PopupManager::Instance()->GetActivePopup() : nullptr;
}

bool IsTutorialOver() {
  return TutorialManager::IsInitialized() && TutorialManager::Instance()->IsTutorialCompleted();
}

bool TakeLeagueResult(Bot& bot) {
  const Ref<Popup> popup = ActivePopup();
  if (!popup) return false;
  // The kind of popup is checked before the tap, so a button of the same name on another popup is
  // left to other habits.
  if (popup->Owner().Get<PromotionPopUp>() && Bot::Tap("Continue")) {
    bot.Achieved("seasons finished");
    return true;
  }
  if (popup->Owner().Get<DailyLeagueEndPopup>() && Bot::Tap("Claim")) {
    bot.Achieved("tournaments finished");
    return true;
  }
  return false;
}

// In the world, it is the menu button that brings up a result.
bool LookForLeagueResults(Bot&) {
  if (!LeagueManager::IsInitialized() || !DailyLeagueManager::IsInitialized() || !IsTutorialOver())
    return false;
  // Either is enough: a promotion that has not been looked at, or a daily league that is no longer
  // active.
  const bool isWaiting = !LeagueManager::Instance()->GetLeagueData().UncheckedPromotions.empty() ||
                         !DailyLeagueManager::Instance()->LeagueDataObject().Active;
  if (!isWaiting || !Bot::Tap("OpenMenu")) return false;
  leftWorldMenuOpen = true;
  return true;
}

bool CloseWorldMenu(Bot&) {
  if (!leftWorldMenuOpen || ActivePopup()) return false;
  // Cleared before the tap, so closing is tried once for each time the menu was opened, whether or
  // not the tap lands.
  leftWorldMenuOpen = false;
  return Bot::Tap("MenuPanel/Frame/Close");
}

std::optional<int> FirstClaimableStep() {
  if (!TrophyRoadManager::IsInitialized()) return std::nullopt;
  const auto& steps = Config<TrophyRoadConfigScriptable>()->rewardInfos;
  const auto step = std::ranges::find_if(steps, [](const auto& candidate) {
    return TrophyRoadManager::Instance()->CanClaimReward(candidate.id);
  });
  // This is the position in the list, not the reward's id: if the third entry is the first to be
  // claimable, it is 2. Position 0 is a valid answer, so callers test whether there is a value.
  return step == steps.end() ? std::nullopt : std::optional(int(step - steps.begin()));
}

bool OpenTrophyRoad(Bot&) {
  return IsTutorialOver() && FirstClaimableStep() && Bot::Tap("TrophiesSlot/Trophies");
}

void SwipeTowards(const TrophyRoadUI& road, int index) {
  // Not every index has a cell at the moment. The first that has one serves as a landmark for a
  // step without a cell: with 4 as the landmark, step 2 lies to the left and step 9 to the right.
  int shown = 0;
  while (!road.GetTrophyRoadItem(shown)) ++shown;
  const Ref<TrophyRoadCell> cell = road.GetTrophyRoadItem(index);
  const bool liesLeft = cell ? cell->GetAnchor() < 0.5f : index < shown;
  const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
  // The finger moves away from the step to pull it into view. On a screen 1000 wide, a step to the
  // left gives a drag from x 350 to 650.
  const Vec2 reach(middle.x * (liesLeft ? 0.3f : -0.3f), 0);
  Playtest::Drag(middle - reach, middle + reach, kSwipeSeconds);
}

bool WalkTheTrophyRoad(Bot& bot) {
  if (!Scenes::IsLoaded(TrophyRoadManager::kSceneName) || ActivePopup()) return false;
  const std::optional<int> step = FirstClaimableStep();
  // The close button is out of reach while the boat sails.
  if (Bot::Tap("ClaimStep")) {
    bot.Achieved("road steps claimed");
  } else if (step && Bot::Find("CloseRoad")) {
    SwipeTowards(*Scenes::Find<TrophyRoadUI>(), *step);
  } else if (!step) {
    Bot::Tap("CloseRoad");
  }
  Playtest::Wait(kGlanceSeconds);
  return true;
}

const Habit kTakeLeagueResult("take a league's result", Habit::Priority::Prompt, TakeLeagueResult);
const Habit kWalkTheRoad("walk the trophy road", Habit::Priority::Prompt, WalkTheTrophyRoad);
const Habit kCloseWorldMenu("close the world's menu", Habit::Priority::UnknownPopup, CloseWorldMenu);
const Habit kLookForResults("look for league results", Habit::Priority::Errand, LookForLeagueResults);
const Habit kOpenTheRoad("open the trophy road", Habit::Priority::Errand, OpenTrophyRoad);

}  // namespace

}  // namespace Pelorix
