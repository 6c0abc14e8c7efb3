#pragma once

#include "engine/core/enum.h"
#include "services/analytics/analytics_values.h"

namespace Pelorix {

// The names of the meta-game's events, as the back ends get them. Not all of them are sent.
NAMED_ENUM(AnalyticsEventsMeta, None, SessionStarted, SessionEnded, MetaState, DayRetained, FirstOpen,
           GameUpdated, CurrencyChanged, InventoryItemChanged, InventoryShardChanged, RewardGained,
           IapPurchaseStarted, IapPurchaseEnded, PlayerProfileChanged, PlayerProgressionChanged,
           TutorialStepUpdated, DailyQuestUpdated, DailyQuestBigRewardUpdated, DailyQuestsReset,
           GameLoadingStatusChanged, LeagueUpdated, MatchResult, TrophyRoadUpdated, TrophyRoadRewardClaimable,
           TrophyRoadRewardClaimed, RoundEnd, RewardedAdsStarted, RewardedAdsCompleted, RewardedAdError,
           TimedChestStateChanged, RewardedAdClicked, LocalNotificationScheduled, LocalNotificationGameLaunch,
           AdImpression);

// The keys with which each event begins, in order and with their defaults. Reports are built on these
// spellings: do not tidy them.
struct AnalyticsEventsMetaStumps {
  static AnalyticsValues MetaStateStump();
  static AnalyticsValues CurrencyChangedStump();
  static AnalyticsValues InventoryItemChangedStump();
  static AnalyticsValues InventoryShardChangedStump();
  static AnalyticsValues RewardGainedStump();
  static AnalyticsValues IapPurchaseStartedStump();
  static AnalyticsValues IapPurchaseEndedStump();
  static AnalyticsValues PlayerProfileChangedStump();
  static AnalyticsValues PlayerProgressionChangedStump();
  static AnalyticsValues TutorialStepUpdatedStump();
  static AnalyticsValues DailyQuestUpdatedStump();
  static AnalyticsValues DailyQuestBigRewardUpdatedStump();
  static AnalyticsValues DailyQuestsResetStump();
  static AnalyticsValues GameLoadingStatusStump();
  static AnalyticsValues LeagueUpdatedStump();
  static AnalyticsValues MatchResultStump();
};

}  // namespace Pelorix
