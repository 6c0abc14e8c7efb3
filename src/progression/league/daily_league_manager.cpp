/*
 * Takes the daily tournament from start to end, result and next start, on top of SimulatedLeague.
 * The saved record's Active flag steers it: CreateLeague sets it, LeagueEnd clears it, and
 * LeagueStart does nothing while it is set. Score and time updates get through only while it is
 * set. The next tournament is started by LeagueEnd itself or by the closing of the result popup,
 * depending on the configuration.
 */
#include "progression/league/daily_league_manager.h"

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "progression/badges/badge_manager.h"
#include "progression/league/daily_league_end_popup.h"
#include "progression/league/league_config_scriptable.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

bool RestartsAutomatically() { return Config<DailyLeagueConfigScriptable>()->startNewLeagueAutomatically; }

}  // namespace

REGISTER_TYPE(DailyLeagueManager);

void DailyLeagueManager::Describe(Type<DailyLeagueManager>& type) {
  type.Field("_rewardPopupOpener", &DailyLeagueManager::_rewardPopupOpener);
}

DailyLeagueManager::DailyLeagueManager()
    : SimulatedLeague(TESSEL_SAVE_FILE_NAME,
                      {leagueScoreEvent, OnLeagueUpdated, OnPlayerNameUpdated, OnPlayerNationalityUpdated}) {}

Routine DailyLeagueManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, GameWrapper, PlayerProfileManager, BadgeManager, SessionManager,
                            TimeManager>();
  // Must come before the lines below, because Record() and LeagueName() dereference this object.
  _leagueDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<DailyLeagueDataObject>(TESSEL_SAVE_FILE_NAME);
  MendName(_leagueDataObject->LeagueName);
  Resume(*this, _leagueDataObject->HasTable());
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNameChanged, [this] { OnPlayerNameChanged(); });
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNationalityChanged,
                     [this] { OnPlayerNationalityChanged(); });
  // Comes last, so that whoever waits for this manager finds the league resumed and the listeners
  // in place.
  EndInitialization();
}

Shared<LeagueTuning> DailyLeagueManager::Tuning() const { return Config<DailyLeagueConfigScriptable>(); }

void DailyLeagueManager::HardReset() {
  *_leagueDataObject = {};
  // The record was overwritten in place, so the object that the save manager handed out stays the
  // one in use.
  ResetLeagues();
}

void DailyLeagueManager::SetDefaultValues() {
  _leagueDataObject->LeagueName = "Daily Tournament";
  SimulatedLeague::SetDefaultValues();
}

void DailyLeagueManager::CreateLeague() {
  SimulatedLeague::CreateLeague();
  // Set after the base has drawn the table and before the event, so that listeners find a complete
  // tournament that is already running.
  _leagueDataObject->Active = true;
  OnLeagueCreated.Raise();
}

LeagueEntry DailyLeagueManager::CreateEntry(int entryId) const {
  LeagueEntry entry = SimulatedLeague::CreateEntry(entryId);
  entry.score = GetRandomScore(Tuning()->lowestScorePossible);
  return entry;
}

void DailyLeagueManager::CheckTimePassed() {
  // A final table must go on matching the reward that it earned.
  if (_leagueDataObject->Active) SimulatedLeague::CheckTimePassed();
}

void DailyLeagueManager::UpdatePlayerScore(int newScore, const std::string& from, const std::string& fromId) {
  if (_leagueDataObject->Active) ApplyPlayerScore(newScore, 0, 0, from, fromId);
}

Shared<RewardConfigScriptable> DailyLeagueManager::GetDailyLeagueReward(int placement) const {
  const auto config = Config<DailyLeagueConfigScriptable>();
  return config ? RewardOf(config->GetLeagueReward(placement)) : nullptr;
}

void DailyLeagueManager::LeagueEnd() {
  DailyLeagueDataObject& data = *_leagueDataObject;
  // Ends a tournament once. A second call finds the flag cleared and returns, so the reward is not
  // worked out again and no second notification is added.
  if (!std::exchange(data.Active, false)) return;
  // The place paid is the one that the table shows.
  SortLeague(Ties::StayAsShown);
  // Kept in the record because the popup may open much later, on another call of RefreshLeague.
  data.PlayerReward = GetDailyLeagueReward(data.PlayerStats.placement);
  BadgeManager::Instance()->AddNavigationNotification(MenuIds::League, "Daily tournament has ended!");
  // Has to precede the restart below, which replaces the final table.
  leagueEndEvent.Raise();
  // Active is already off here, without which LeagueStart would return at once. LeagueStart also
  // saves, so only the other path needs the save below.
  if (RestartsAutomatically()) return LeagueStart();
  SaveLeagueData();
}

void DailyLeagueManager::LeagueStart() {
  // Keeps a repeated call from wiping the scores of a tournament that is under way.
  if (_leagueDataObject->Active) return;
  PlayerProfileManager::Instance()->SetLeagueStats(0, 0, 0);
  StampStartTime();
  CreateLeague();
  SaveLeagueData();
}

void DailyLeagueManager::RefreshLeague() {
  // An ended tournament has time left again when the clock has been set back.
  if (_leagueDataObject->Active && GetLeagueTimeLeft() > TimeSpan()) return;
  // Returns at once if the tournament had already ended. In that case only the popup opens, so a
  // result that was not closed is offered again at the next call.
  LeagueEnd();
  OpenLeagueEndPopup();
}

void DailyLeagueManager::OpenLeagueEndPopup() {
  // The end has been recorded by now, so a tutorial still under way only puts off the popup.
  if (!TutorialManager::Instance()->IsTutorialCompleted()) return;
  const Ref<Popup> popup = _rewardPopupOpener->OpenPopup();
  if (!popup) return;
  if (const auto result = popup->Owner().Get<DailyLeagueEndPopup>())
    result->Setup(_leagueDataObject->PlayerReward);
}

void DailyLeagueManager::DailyLeagueResultClosed() {
  // With automatic restarts LeagueEnd has already begun the next tournament.
  if (!RestartsAutomatically()) LeagueStart();
}

}  // namespace Pelorix
