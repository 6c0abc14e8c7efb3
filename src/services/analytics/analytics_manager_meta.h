#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "services/analytics/analytics_values.h"

namespace Pelorix {

class Purchase;
class RewardConfigScriptable;
struct DailyQuest;
struct SessionDataObject;
enum class AnalyticsEventsMeta : int;
enum class CurrencyIds : int;
enum class DailyQuestRewardStatus : int;
enum class ItemIds : int;
enum class ItemTypes : int;
enum class ProgressionIds : int;
enum class ShardIds : int;
enum class ShardPackIds : int;
enum class TutorialStepIds : int;

// Turns the game's changes of state into analytics events, and sends a snapshot of the player's whole state
// once a minute. What happens before it is initialised is not reported.
class AnalyticsManagerMeta : public GenericManager<AnalyticsManagerMeta> {
 public:
  // Within a value's text: between the parts of one item, and between items.
  static inline const std::string valueDelim = ",";
  static inline const std::string itemDelim = ";";

  // Appends the keys that every meta-game event carries.
  void AddBaseData(AnalyticsValues& eventData, const std::string& from, const std::string& fromId) const;

 private:
  // `from` and `fromId`: what caused a change, in the words of whoever made it.
  using Tag = const std::string&;

  Routine InitializeManager() override;
  void SetProperties() const;
  void SubscribeToEvents();
  void SubscribeToProfile();
  Routine SendMetaState();
  void LogEventMeta() const;
  void OnGameLoadingStatusChanged() const;
  void Send(AnalyticsEventsMeta event, AnalyticsValues values, Tag from, Tag fromId) const;

  // What the player owns and has done.
  void OnCurrencyChanged(CurrencyIds id, int newAmount, int change, int oldAmount, std::optional<int> cap,
                         Tag from, Tag fromId) const;
  void OnInventoryChanged(ItemIds item, int change, int oldLevel, int newLevel, Tag from, Tag fromId,
                          ItemTypes itemType) const;
  void OnShardCountChanged(ShardIds shard, int change, int oldCount, int newCount, Tag from,
                           Tag fromId) const;
  void OnRewardGiven(const Shared<RewardConfigScriptable>& reward, Tag from, Tag fromId) const;
  void OnPlayerProfileDataChanged(const std::string& id, int newValue, int change, Tag from,
                                  Tag fromId) const;
  void OnProgressionUpdated(ProgressionIds id, int newValue, int change, int oldValue, Tag from,
                            Tag fromId) const;
  void OnTutorialStepUpdated(TutorialStepIds currentStep, TutorialStepIds previousStep, Tag from,
                             Tag fromId) const;
  void OnIapPurchaseStarted(const Shared<Purchase>& purchase, Tag from, Tag fromId) const;
  void OnIapPurchaseEnded(const Purchase& purchase, bool success, const std::string& error,
                          const std::string& errorCode, Tag from, Tag fromId) const;

  // Quests, the league, the trophy road and chests.
  void OnDailyQuestUpdated(const DailyQuest& quest, DailyQuestRewardStatus status, Tag from,
                           Tag fromId) const;
  void OnDailyQuestBigRewardClaimed(Tag from, Tag fromId) const;
  void OnDailyQuestReset(Tag from, Tag fromId) const;
  void OnLeagueUpdated(int currentScore, int scoreChange, int rank, int rankChange, const std::string& league,
                       Tag from, Tag fromId) const;
  void TrophyRoadManagerOnOnTrophyCountChanged(int delta, int newTrophyCount, Tag from, Tag fromId) const;
  void TrophyRoadManagerOnOnTrophyRoadRewardAvailable(int id, Tag from, Tag fromId) const;
  void TrophyRoadManagerOnOnTrophyRoadRewardClaimed(int id, Tag from, Tag fromId) const;
  void TimedChestManagerOnOnTimedChestStatusUpdated(const std::string& status, int slotId, int chestNumber,
                                                    const std::vector<ShardPackIds>& shardPacks,
                                                    int gemsPayed, int timeLeftInSeconds, int slotsOpen,
                                                    Tag from, Tag fromId) const;

  // Matches, duels and catches.
  void OnMatchEnd(Tag from, Tag fromId) const;
  void OnRoundEnd(Tag from, Tag fromId) const;
  void MatchResultObjectOnOnMatchResultSet(Tag from, Tag fromId) const;

  bool _constantMetaUpdate = true;
  Shared<SessionDataObject> _sessionDataObject;
};

}  // namespace Pelorix
