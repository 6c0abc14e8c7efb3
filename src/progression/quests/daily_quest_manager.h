#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "progression/quests/daily_quests_config_scriptable.h"

namespace Pelorix {

class PopupOpener;

// Claimable is worked out from the counters, and never stored.
NAMED_ENUM(DailyQuestRewardStatus, Unclaimable, Claimable, Claimed);

// A quest of the current set. It is saved as nested pairs: the quest, and its baseline and status.
struct CurrentQuest {
  static CurrentQuest FromValue(const Value& value);
  Value ToValue() const;
  // How far the counter has grown since the draw.
  int Progress() const;
  DailyQuestRewardStatus GetStatus() const;

  DailyQuest quest;
  // The counter's value at the draw.
  int baseline = 0;
  bool claimed = false;
};

struct DailyQuestsDataObject {
  static void Describe(Type<DailyQuestsDataObject>& type);

  // From the player's first visit to the unlocked quests page.
  bool QuestsEnabled = false;
  std::string DailyQuestStartTime = DateTime().ToUtc().ToIso();
  RewardIds BigReward{};
  bool BigRewardClaimed = false;
  int BigRewardsClaimed = 0;
  std::vector<CurrentQuest> CurrentQuests;
};

// Draws a set of quests for each period, and pays for each quest and for the whole set. A period begins at
// its draw, and whatever is unclaimed by its end is lost. A new version of the game begins anew.
class DailyQuestManager : public GenericManager<DailyQuestManager>, public INotificationSender {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaDailyQuestsDataObject";

  // Quest, status, from, fromId.
  static inline Event<DailyQuest, DailyQuestRewardStatus, std::string, std::string> OnDailyQuestStatusChanged;
  // From, fromId.
  static inline Event<std::string, std::string> OnDailyQuestsReset;
  static inline Event<std::string, std::string> OnBigRewardClaimed;
  // Old quest's id, new quest, new baseline.
  static inline Event<std::string, DailyQuest, int> OnDailyQuestReroll;

  static void Describe(Type<DailyQuestManager>& type);

  const std::vector<CurrentQuest>& GetDailyQuests() const { return _dailyQuestsDataObject->CurrentQuests; }
  const DailyQuestsDataObject& GetDailyQuestsDataObject() const { return *_dailyQuestsDataObject; }
  std::vector<DailyQuestRewardStatus> GetQuestStatuses() const;
  int CountQuests(DailyQuestRewardStatus status) const;
  DailyQuestRewardStatus GetQuestStatus(const std::string& id) const;
  DailyQuestRewardStatus GetBigRewardStatus() const;
  // Whether the page holds a quest to claim. A set drawn before the quests began is replaced by the first
  // visit to their page, so none of its quests is there to claim.
  bool HasQuestToClaim() const;
  // These two are in UTC.
  DateTime GetDailyQuestStartTime() const;
  DateTime GetDailyQuestsEndTime() const { return EndTime(); }
  DateTime GetDailyQuestsEndTimeLocal() const { return EndTime().ToLocal(); }

  void ResetQuests(const std::string& from, const std::string& fromId);
  void CheckDailyQuestsTimer();
  void ClaimQuest(const std::string& id, const std::string& from, const std::string& fromId);
  bool ClaimBigReward(const std::string& from, const std::string& fromId);
  // Does nothing when the pool has no other quest.
  void RerollDailyQuest(std::string questId);
  static std::optional<CurrentQuest> GetRandomDailyQuest(const std::vector<std::string>& idsToIgnore);
  void StartQuestCheck() const;
  void DebugReset() { ResetQuests("debug", "debug"); }

 private:
  Routine InitializeManager() override;
  void Enabling() override;
  Routine ResetQuestsRoutine();
  void DailyQuestProgressionCheck(ProgressionIds id, int newValue, int change, int oldValue,
                                  const std::string& from, const std::string& fromId) const;
  void OnMenuActivated(MenuIds menu);
  DateTime EndTime() const;
  void Pay(RewardIds rewardId, const std::string& from, const std::string& fromId) const;
  void Save() const;

  Shared<DailyQuestsDataObject> _dailyQuestsDataObject;
  Ref<PopupOpener> _rewardPopupOpener;
};

}  // namespace Pelorix
