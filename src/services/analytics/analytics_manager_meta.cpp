/*
 * Waits for the managers it reads from, sends the user's properties, subscribes handlers to the
 * game's events and starts a loop that sends a state snapshot at a fixed interval. Handlers and
 * loop alike end in Send, which adds the base data and passes the event to AnalyticsManager under
 * the name of its enum value. The session save data is shared by the properties and the purchase
 * handler, so it is fetched before either can run. Subscribing comes last but for the loop, so
 * that handlers find the awaited managers ready.
 */
#include "services/analytics/analytics_manager_meta.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/privacy/privacy_manager.h"
#include "framework/runtimedata/runtime_data_holder.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/settings/game_settings_manager.h"
#include "menus/shop/iap_manager.h"
#include "menus/shop/purchase.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/league/league_manager.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "services/analytics/analytics_events_meta.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/match_result_object.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

constexpr int kMetaStateIntervalSeconds = 60;

// Gives one pair of day and flag for each listed day, with an item delimiter after the last one
// too. A player retained on days 1 and 3 alone yields "D1,1;D2,0;D3,1;D7,0;D14,0;D30,0;". The d in
// the format makes a flag print as 1 or 0 instead of true or false.
std::string RetainedText(const SessionManager& sessions) {
  std::string text;
  for (const int day : {1, 2, 3, 7, 14, 30}) {
    text += fmt::format("D{}{}{:d}{}", day, AnalyticsManagerMeta::valueDelim, sessions.HasRetained(day),
                        AnalyticsManagerMeta::itemDelim);
  }
  return text;
}

}  // namespace

REGISTER_TYPE(AnalyticsManagerMeta);

Routine AnalyticsManagerMeta::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, AnalyticsManager, PrivacyManager, SessionManager,
                            ProgressionManager, TutorialManager, InventoryManager, DailyQuestManager>();
  // Waited for only when the config enables the trophy road; its events are subscribed to in
  // either case.
  if (Config<IntegrationConfigScriptable>()->enableTrophyRoad) co_await UntilInitialized<TrophyRoadManager>();
  // Needs the save manager to be ready, and must come before SetProperties, which dereferences the
  // result.
  _sessionDataObject =
      SaveGameManager::Instance()->GetSavefile<SessionDataObject>(SessionManager::TESSEL_SAVE_FILE_NAME);
  SetProperties();
  SubscribeToEvents();
  // Started but not awaited: the loop first waits for the currencies, which in turn wait for this
  // manager, so awaiting it here would keep both from ever finishing.
  Start(SendMetaState());
  // The loop looks at the flag only when it wakes, so it ends after its current wait, without
  // another snapshot.
  Listen(Application::OnQuit, [this] { _constantMetaUpdate = false; });
  EndInitialization();
}

// Runs once during initialisation, so later changes to these values are not passed on.
// AnalyticsManager must be initialised first, as it hands properties only to the services already
// in its list.
void AnalyticsManagerMeta::SetProperties() const {
  AnalyticsManager& analytics = *AnalyticsManager::Instance();
  analytics.SetProperty("CountryCode", PrivacyManager::Instance()->ReportableCountryCode());
  analytics.SetProperty("InstallVersion", _sessionDataObject->InstallVersion);
  // Despite its name, that of the running build.
  analytics.SetProperty("InstallVersionBundleCode", RuntimeDataHolder::Instance()->RuntimeData->BundleCode);
  analytics.SetProperty("InstallDateUTC", _sessionDataObject->InstallDateUTC);
  // Properties are text, hence "1" and "0" here, where the events carry the new user flag as a
  // number.
  analytics.SetProperty("IsNewUser", _sessionDataObject->IsNewUser() ? "1" : "0");
}

// Ties each game event to a handler whose parameters follow the event's own. The two outcomes of a
// purchase arrive as separate events and are brought together in OnIapPurchaseEnded.
void AnalyticsManagerMeta::SubscribeToEvents() {
  using Self = AnalyticsManagerMeta;
  Listen(CurrencyManager::OnCurrencyAnalyticsEvent, &Self::OnCurrencyChanged);
  Listen(InventoryManager::OnItemLevelChanged, &Self::OnInventoryChanged);
  Listen(InventoryManager::OnShardCountChanged, &Self::OnShardCountChanged);
  Listen(InventoryManager::OnRewardGiven, &Self::OnRewardGiven);
  SubscribeToProfile();
  Listen(ProgressionManager::ProgressionUpdated, &Self::OnProgressionUpdated);
  Listen(TutorialManager::OnTutorialChanged, &Self::OnTutorialStepUpdated);
  Listen(DailyQuestManager::OnDailyQuestStatusChanged, &Self::OnDailyQuestUpdated);
  Listen(DailyQuestManager::OnBigRewardClaimed, &Self::OnDailyQuestBigRewardClaimed);
  Listen(DailyQuestManager::OnDailyQuestsReset, &Self::OnDailyQuestReset);
  Listen(GameBootstrapper::OnGameLoadingStatusChanged, &Self::OnGameLoadingStatusChanged);
  Listen(LeagueManager::OnLeagueUpdated, &Self::OnLeagueUpdated);
  Listen(IntegrationManager::OnMatchEnd, &Self::OnMatchEnd);
  Listen(IntegrationManager::OnRoundEnd, &Self::OnRoundEnd);
  Listen(MatchResultObject::OnMatchResultSet, &Self::MatchResultObjectOnOnMatchResultSet);
  Listen(TrophyRoadManager::OnTrophyCountChanged, &Self::TrophyRoadManagerOnOnTrophyCountChanged);
  Listen(TrophyRoadManager::OnTrophyRoadRewardAvailable,
         &Self::TrophyRoadManagerOnOnTrophyRoadRewardAvailable);
  Listen(TrophyRoadManager::OnTrophyRoadRewardClaimed, &Self::TrophyRoadManagerOnOnTrophyRoadRewardClaimed);
  Listen(TimedChestManager::OnTimedChestStatusUpdated, &Self::TimedChestManagerOnOnTimedChestStatusUpdated);
  Listen(IapManager::OnInAppPurchaseProcessStarted, &Self::OnIapPurchaseStarted);
  // A success has no error to tell of, so both failure texts are sent empty.
  Listen(IapManager::OnInAppPurchaseSuccess, [this](const Shared<Purchase>& purchase, Tag from, Tag fromId) {
    OnIapPurchaseEnded(*purchase, true, "", "", from, fromId);
  });
  Listen(IapManager::OnInAppPurchaseFailed, [this](const Shared<Purchase>& purchase, const std::string& error,
                                                   const std::string& errorCode, Tag from, Tag fromId) {
    OnIapPurchaseEnded(*purchase, false, error, errorCode, from, fromId);
  });
}

void AnalyticsManagerMeta::SubscribeToProfile() {
  using Profile = PlayerProfileManager;
  using enum Profile::ProfileData;
  // Makes a handler for one kind of profile data, dropping the third number of the event. The
  // inner lambda holds the id by value, because it is called long after this function and its
  // locals are gone.
  const auto report = [this](Profile::ProfileData id) {
    return [this, id](int value, int change, int, Tag from, Tag fromId) {
      OnPlayerProfileDataChanged(EnumName(id), value, change, from, fromId);
    };
  };
  // The experience event has an additional optional argument, so the handlers made by report do
  // not fit it and it gets its own.
  Listen(Profile::OnPlayerExperienceUpdated,
         [this](int value, int change, int, std::optional<int>, Tag from, Tag fromId) {
           OnPlayerProfileDataChanged(EnumName(PlayerXp), value, change, from, fromId);
         });
  Listen(Profile::OnPlayerLevelUpdated, report(PlayerLevel));
  Listen(Profile::OnTrophiesUpdated, report(PlayerTrophy));
  Listen(Profile::OnStageUpdated, report(PlayerStage));
  Listen(Profile::OnStarsUpdated, report(PlayerStar));
}

Routine AnalyticsManagerMeta::SendMetaState() {
  // The currencies wait for this manager, so they are never ready yet.
  co_await UntilInitialized<InventoryManager, CurrencyManager, PlayerProfileManager, SessionManager>();
  // The first snapshot goes out as soon as the managers are ready, and the wait follows it. The
  // wait counts real seconds, not game time.
  while (_constantMetaUpdate) {
    LogEventMeta();
    co_await RealSeconds(kMetaStateIntervalSeconds);
  }
}

// Collects the state afresh from the managers at every call. Each of them writes its part as a
// single text, using the delimiters handed to it, so that a whole inventory fits under one key.
void AnalyticsManagerMeta::LogEventMeta() const {
  // Keys that are not assigned below keep what the stump gave them.
  AnalyticsValues values = AnalyticsEventsMetaStumps::MetaStateStump();
  values["InventoryItems"] = InventoryManager::Instance()->ToAnalyticsEventItemString(valueDelim, itemDelim);
  values["InventoryShards"] =
      InventoryManager::Instance()->ToAnalyticsEventShardString(valueDelim, itemDelim);
  values["Currencies"] = CurrencyManager::Instance()->ToAnalyticsEventString(valueDelim, itemDelim);
  // Reports read the counters here; "Progression" stays empty.
  values["Progressions"] = ProgressionManager::Instance()->ToAnalyticsEventString(valueDelim, itemDelim);
  values["Profile"] = PlayerProfileManager::Instance()->ToAnalyticsEventString(valueDelim, itemDelim);
  values["Retention"] = SessionManager::Instance()->ToAnalyticsEventRetentionString(itemDelim);
  // No player action causes this event, so the timer is named as its origin, with "60 seconds" as
  // the id. The text follows the constant.
  Send(AnalyticsEventsMeta::MetaState, values, "Timer", fmt::format("{} seconds", kMetaStateIntervalSeconds));
}

// Reports loading phases in pairs, at the change to NextScene and at the change to Done; other
// statuses send nothing.
void AnalyticsManagerMeta::OnGameLoadingStatusChanged() const {
  using Boot = GameBootstrapper;
  using enum Boot::GameLoadingStatus;
  // Both times are points on one running clock, not durations. If the first phase ended at 2
  // seconds and the second at 5, the second is sent with TimeToLoad 5 and Delta 3.
  const auto report = [this](Boot::GameLoadingStatus loaded, float began, float ended) {
    AnalyticsValues values = AnalyticsEventsMetaStumps::GameLoadingStatusStump();
    values["StateLoaded"] = loaded;
    values["TimeToLoad"] = ended;
    values["Delta"] = ended - began;
    Send(AnalyticsEventsMeta::GameLoadingStatusChanged, values, "Init", "Init");
  };
  // Nobody was listening when the first phase ended, so it is reported with the second.
  if (Boot::CurrentLoadingStatus() == NextScene) {
    report(PreSplash, 0, Boot::TimeInPresplash);
    report(Splash, Boot::TimeInPresplash, Boot::TimeInSplash);
  } else if (Boot::CurrentLoadingStatus() == Done) {
    // The end of the previous phase serves as the start of the next, so the deltas of the four
    // reports add up to the whole loading time. The last phase has no stored end, so the clock is
    // read now.
    report(NextScene, Boot::TimeInSplash, Boot::TimeInNextScene);
    report(Done, Boot::TimeInNextScene, static_cast<float>(Clock::RealSeconds()));
  }
}

// The common way out for the handlers and the snapshot. It takes the values by copy, so the base
// data is added without touching the caller's own map.
void AnalyticsManagerMeta::Send(AnalyticsEventsMeta event, AnalyticsValues values, Tag from,
                                Tag fromId) const {
  AddBaseData(values, from, fromId);
  AnalyticsManager::Instance()->LogEvent(EnumName(event), values);
}

// Writes straight into the caller's map and replaces entries of the same name, so an event must
// not use these keys for something of its own. Reads the session and settings managers at the
// moment of sending.
void AnalyticsManagerMeta::AddBaseData(AnalyticsValues& eventData, const std::string& from,
                                       const std::string& fromId) const {
  const SessionManager& sessions = *SessionManager::Instance();
  eventData["SessionNumber"] = sessions.GetSessionCount();
  eventData["TotalPlayTimeInGameInSeconds"] = sessions.GetTotalInGameTimeInSeconds();
  eventData["From"] = from;
  eventData["FromId"] = fromId;
  eventData["AFPS"] = GameSettingsManager::Instance()->GetAverageFps();
  // Flags are turned into the numbers 1 and 0, as in the other events.
  eventData["NewUser"] = int{sessions.IsNewUser()};
  eventData["IsDebug"] = int{Application::IsDebugBuild()};
  eventData["Retained"] = RetainedText(sessions);
}

}  // namespace Pelorix
