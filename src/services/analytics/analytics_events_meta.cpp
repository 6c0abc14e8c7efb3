/*
 * Builds the starting key lists of the meta-game's events, a new list on each call and with no
 * shared state. Each default also shows the kind of value that its key starts with: text, integer
 * or float. Except for GameLoadingStatusStump, each function is named after its event in
 * AnalyticsEventsMeta.
 */
#include "services/analytics/analytics_events_meta.h"

namespace Pelorix {

AnalyticsValues AnalyticsEventsMetaStumps::MetaStateStump() {
  return {{"InventoryItems", ""},
          {"InventoryShards", ""},
          {"Currencies", ""},
          {"Progression", ""},
          {"Retention", ""}};
}

// MaxValue starts at -1, so an untouched one can be told from a maximum of 0.
AnalyticsValues AnalyticsEventsMetaStumps::CurrencyChangedStump() {
  return {{"Current", 0}, {"Change", 0}, {"Type", ""}, {"MaxValue", -1}};
}

AnalyticsValues AnalyticsEventsMetaStumps::InventoryItemChangedStump() {
  return {{"Current", 0}, {"Change", 0}, {"Id", ""}};
}

// The same keys as for items, so only the event's name tells the two apart.
AnalyticsValues AnalyticsEventsMetaStumps::InventoryShardChangedStump() {
  return {{"Current", 0}, {"Change", 0}, {"Id", ""}};
}

AnalyticsValues AnalyticsEventsMetaStumps::RewardGainedStump() { return {{"RewardID", ""}, {"Payload", ""}}; }

AnalyticsValues AnalyticsEventsMetaStumps::IapPurchaseStartedStump() {
  return {{"Id", ""},      {"CurrencyUsed", ""},      {"PriceX100", 0},
          {"Payload", ""}, {"RemoteEnvironment", ""}, {"PurchaseID", -1}};
}

// Id, CurrencyUsed and PurchaseID repeat the keys of the started event, with the same defaults.
// Success starts as the integer 0, not as a bool.
AnalyticsValues AnalyticsEventsMetaStumps::IapPurchaseEndedStump() {
  return {{"Id", ""},          {"CurrencyUsed", ""}, {"Success", 0}, {"FailureReason", ""},
          {"FailureInfo", ""}, {"PurchaseID", -1}};
}

AnalyticsValues AnalyticsEventsMetaStumps::PlayerProfileChangedStump() {
  return {{"Id", ""}, {"Current", 0}, {"Change", 0}};
}

// Matches the profile event key for key; both put Id first, where the inventory events put it
// last.
AnalyticsValues AnalyticsEventsMetaStumps::PlayerProgressionChangedStump() {
  return {{"Id", ""}, {"Current", 0}, {"Change", 0}};
}

AnalyticsValues AnalyticsEventsMetaStumps::TutorialStepUpdatedStump() {
  return {{"CurrentStep", ""}, {"PreviousStep", ""}};
}

AnalyticsValues AnalyticsEventsMetaStumps::DailyQuestUpdatedStump() {
  // QuestID and ProgressionId end differently, and both spellings have to stay.
  return {{"QuestID", ""}, {"Status", ""}, {"ProgressionId", ""}};
}

AnalyticsValues AnalyticsEventsMetaStumps::DailyQuestBigRewardUpdatedStump() { return {{"Status", ""}}; }

// This event begins with no keys at all.
AnalyticsValues AnalyticsEventsMetaStumps::DailyQuestsResetStump() { return {}; }

AnalyticsValues AnalyticsEventsMetaStumps::GameLoadingStatusStump() {
  // The f suffix makes both times floats; a plain 0 would start them as integers.
  return {{"StateLoaded", ""}, {"TimeToLoad", 0.0f}, {"Delta", 0.0f}};
}

// Score and rank are each followed by their change, and League comes last as text.
AnalyticsValues AnalyticsEventsMetaStumps::LeagueUpdatedStump() {
  return {{"PlayerScore", 0},
          {"PlayerScoreChange", 0},
          {"PlayerRankInLeague", 0},
          {"PlayerRankInLeagueChange", 0},
          {"League", ""}};
}

AnalyticsValues AnalyticsEventsMetaStumps::MatchResultStump() {
  // The keys of the two sides are not symmetric: AIP1On stands beside AIP2, and only the first
  // side has a Won key. Code that builds keys from a side's number would miss these.
  return {{"P1Score", 0}, {"AIP1On", 0},  {"AIP1Difficulty", 0}, {"AIP1ModelId", ""}, {"P1Items", ""},
          {"P2Score", 0}, {"AIP2", 0},    {"AIP2Difficulty", 0}, {"AIP2ModelId", ""}, {"P2Items", ""},
          {"P1Won", 0},   {"Forfeit", 0}, {"TimeInMatch", 0}};
}

}  // namespace Pelorix
