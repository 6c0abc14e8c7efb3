/*
 * Runs the season league on top of SimulatedLeague: it supplies the record, the tuning and the
 * opponents' starting figures, and decides what a season's end means. At start-up it loads the
 * save and passes it to Resume with a verdict on whether it is usable. LeagueEnd then ranks the
 * table, stores reward and result, moves the tier and builds the next table. Result and reward
 * stay in the save until the promotion popup takes them, so they survive a restart. Methods that
 * read the record need InitializeManager to have loaded it first.
 */
#include "progression/league/league_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "progression/badges/badge_manager.h"
#include "progression/league/league_config_scriptable.h"
#include "progression/league/league_wrapper_scriptable.h"
#include "progression/league/promotion_pop_up.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

// Opponents start on multiples of this.
constexpr int kStartScoreStep = 10;

// Shared by the end of a season and by HasPromotions, so a result still waiting from an earlier
// session marks the button too.
void NotifyOfSeasonEnd() {
  BadgeManager::Instance()->AddNavigationNotification(MenuIds::League, "League has ended!");
}

}  // namespace

REGISTER_TYPE(LeagueManager);

void LeagueManager::Describe(Type<LeagueManager>& type) {
  type.Optional("_promotionPopupOpener", &LeagueManager::_promotionPopupOpener);
}

LeagueManager::LeagueManager()
    : SimulatedLeague(TESSEL_SAVE_FILE_NAME,
                      {leagueScoreEvent, OnLeagueUpdated, OnPlayerNameUpdated, OnPlayerNationalityUpdated}) {}

Routine LeagueManager::InitializeManager() {
  // The steps below use several of these managers through their instances, so nothing is loaded
  // before they are ready.
  co_await UntilInitialized<SaveGameManager, GameWrapper, PlayerProfileManager, BadgeManager, SessionManager,
                            LocalizationManager, TimeManager>();
  _leagueDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<LeagueDataObject>(TESSEL_SAVE_FILE_NAME);
  LeagueDataObject& data = *_leagueDataObject;
  std::ranges::for_each(data.LeagueNames, MendName);
  // The game was closed on the promotion popup, and only that popup hands out the reward.
  if (data.PlayerReward && data.UncheckedPromotions.empty())
    data.UncheckedPromotions.push_back(static_cast<int>(SeasonResult::Stayed));
  // Besides a whole table, the saved tier must be a valid index into the names, as
  // PlayerLeagueName() reads them with at() and would throw. An empty name list makes TopLeague()
  // -1, so tier 0 fails too.
  Resume(*this, data.HasTable() && data.PlayerLeague >= 0 && data.PlayerLeague <= data.TopLeague());
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNameChanged, [this] { OnPlayerNameChanged(); });
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNationalityChanged,
                     [this] { OnPlayerNationalityChanged(); });
  EndInitialization();
}

Shared<LeagueTuning> LeagueManager::Tuning() const { return Config<LeagueConfigScriptable>(); }

bool LeagueManager::CountsWins() const { return !Tuning()->useSingleValueScore; }

// Overwrites the record in place, so holders of the shared pointer see the reset. This also drops
// waiting results and an uncollected reward, which the defaults below do not touch.
void LeagueManager::HardReset() {
  *_leagueDataObject = {};
  SetDefaultValues();
}

void LeagueManager::SetDefaultValues() {
  LeagueDataObject& data = *_leagueDataObject;
  data.LeagueNames = GetLeagueNames();
  data.PromotionArea = Tuning()->promotionArea;
  data.DemotionArea = Tuning()->demotionArea;
  data.PlayerLeague = Tuning()->playerStartLeague;
  // The base runs last, once the names and the tier are set, because LeagueName() throws while the
  // list is empty.
  SimulatedLeague::SetDefaultValues();
}

// Works on a copy, so the config asset keeps its keys. The saved names stay in the language that
// was active at the reset.
std::vector<std::string> LeagueManager::GetLeagueNames() {
  std::vector<std::string> names = Config<LeagueWrapperScriptable>()->leagueNames;
  for (std::string& name : names) name = Localize(name);
  return names;
}

LeagueEntry LeagueManager::CreateEntry(int entryId) const {
  LeagueEntry entry = SimulatedLeague::CreateEntry(entryId);
  // Integer division rounds down to the step: a drawn 47 becomes 40, and 9 becomes 0.
  entry.score =
      Config<LeagueConfigScriptable>()->GetRandomStartScore(entryId) / kStartScoreStep * kStartScoreStep;
  // Wins are drawn from the rounded score and the goal difference from both, so the order of these
  // three matters.
  entry.wins = GetRandomWins(entry.score, 1);
  entry.goalDifference = GetRandomGoalDifference(entry.score, entry.wins);
  return entry;
}

// For a score on its own: the wins and goal difference in PlayerStats keep their values.
void LeagueManager::UpdatePlayerScore(int newScore, const std::string& from, const std::string& fromId) {
  ApplyPlayerScore(newScore, 0, 0, from, fromId);
}

void LeagueManager::UpdatePlayerScore(int newScore, int newWins, int newGoalDifference,
                                      const std::string& from, const std::string& fromId) {
  _leagueDataObject->PlayerStats.wins = newWins;
  _leagueDataObject->PlayerStats.goalDifference = newGoalDifference;
  ApplyPlayerScore(newScore, newWins, newGoalDifference, from, fromId);
}

// Looks in the tier held at the moment of the call, and gives null when the config is absent.
Shared<RewardConfigScriptable> LeagueManager::GetLeagueReward(int placement) const {
  const auto config = Config<LeagueConfigScriptable>();
  return config ? RewardOf(config->GetLeagueReward(GetPlayerLeague(), placement)) : nullptr;
}

// With 10 players and areas of 3, places 1 to 3 go up. Place 8 gives 10 - 8 = 2, below 3, and goes
// down; place 7 gives 3 and stays. Promotion is tested first and wins if the areas overlap. The
// lowest tier turns a demotion into Stayed, the top tier a promotion into WonTopLeague.
SeasonResult LeagueManager::ResultOf(int placement) const {
  const LeagueDataObject& data = *_leagueDataObject;
  if (placement <= data.PromotionArea)
    return data.PlayerLeague == data.TopLeague() ? SeasonResult::WonTopLeague : SeasonResult::Promoted;
  const bool isAmongLast = data.PlayersInLeague - placement < data.DemotionArea;
  return isAmongLast && data.PlayerLeague > 0 ? SeasonResult::Demoted : SeasonResult::Stayed;
}

void LeagueManager::LeagueEnd() {
  LeagueDataObject& data = *_leagueDataObject;
  StampStartTime();
  // The place paid is the one that the table shows.
  SortLeague(Ties::StayAsShown);
  // Looked up before the tier moves, so the reward is that of the tier just played. It replaces
  // one still waiting from an earlier season.
  data.PlayerReward = GetLeagueReward(data.PlayerStats.placement);
  const SeasonResult result = ResultOf(data.PlayerStats.placement);
  data.UncheckedPromotions.push_back(static_cast<int>(result));
  // ResultOf gives Promoted only below the top tier and Demoted only above 0, so the tier stays a
  // valid index.
  if (result == SeasonResult::Promoted) ++data.PlayerLeague;
  if (result == SeasonResult::Demoted) --data.PlayerLeague;

  PlayerProfileManager::Instance()->SetLeagueStats(0, 0, 0);
  CreateLeague();
  SaveLeagueData();
  NotifyOfSeasonEnd();
  // Raised last, because open pages rebuild their rows from the record when they hear it.
  leagueEndEvent.Raise();
}

bool LeagueManager::HasPromotions() const {
  if (_leagueDataObject->UncheckedPromotions.empty()) return false;
  NotifyOfSeasonEnd();
  return true;
}

// Empties the whole list but returns its last result. After two unseen seasons saved as 1 and then
// -1, the caller gets Demoted and the promotion is not reported.
SeasonResult LeagueManager::GetPromotion() {
  const std::vector<int> results = std::exchange(_leagueDataObject->UncheckedPromotions, {});
  SaveLeagueData();
  return results.empty() ? SeasonResult::Stayed : static_cast<SeasonResult>(results.back());
}

// The record is cleared and saved before the reward is handed over, so a second call gives null.
Shared<RewardConfigScriptable> LeagueManager::TakePlayerReward() {
  const Shared<RewardConfigScriptable> reward = std::exchange(_leagueDataObject->PlayerReward, nullptr);
  SaveLeagueData();
  return reward;
}

void LeagueManager::RefreshLeague() {
  if (HasPromotions()) OpenLeagueEndPopup();
}

// Before the tutorial is completed, or without an opener, the result simply stays in the save for
// a later call.
void LeagueManager::OpenLeagueEndPopup() {
  if (TutorialManager::Instance()->IsTutorialCompleted() && _promotionPopupOpener)
    ShowPromotion(*_promotionPopupOpener);
}

void LeagueManager::ShowPromotion(const PopupOpener& opener) {
  const Ref<Popup> popup = opener.OpenPopup();
  if (!popup) return;
  popup->PositiveButtonAction = [popup] { popup->Destroy(); };
  // GetPromotion uses up the result, so it is called only once a popup with a PromotionPopUp is
  // there to show it.
  if (const auto promotion = popup->Owner().Get<PromotionPopUp>()) promotion->ActivatePopUp(GetPromotion());
}

}  // namespace Pelorix
