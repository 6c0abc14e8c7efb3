#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/scene/task.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/profile_ids.h"

namespace Pelorix {

class PopupOpener;
struct TrophyRoadRewardInfo;

struct TrophyRoadDataObject {
  static void Describe(Type<TrophyRoadDataObject>& type);

  // The "displayed" counts are what the screen showed last; it animates from them.
  int DisplayedTrophyCount = 0;
  int MaxTrophiesReached = 0;
  int DisplayedMaxTrophiesReached = 0;
  // Step ids, each with the value 0.
  OrderedMap<int, int> ClaimedRewards;
};

// The ladder of rewards, stages and game modes that trophies open. A step is reached by the best count that
// the player ever had, and is claimed once. With the feature off it has no steps, and its counts are 0.
class TrophyRoadManager : public GenericManager<TrophyRoadManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaTrophyRoadDataObject";
  static constexpr const char* kSceneName = "TrophyRoad";
  // The `from` tag of all that the road hands out.
  static constexpr const char* kSource = "TrophyRoad";

  // Each event ends with from and fromId. The change, the new count.
  using TrophyCountChanged = Event<int, int, std::string, std::string>;
  // These three begin with the step's id.
  using TrophyRoadRewardAvailable = Event<int, std::string, std::string>;
  using TrophyRoadRewardClaimed = Event<int, std::string, std::string>;
  using TrophyRoadGameModeUnlocked = Event<int, UnlockableGameModes, std::string, std::string>;

  struct NextReward {
    // Null when no step is claimed.
    const TrophyRoadRewardInfo* highestClaimed = nullptr;
    // The step after that one, or that one itself at the end of the road. Null on a road without steps.
    const TrophyRoadRewardInfo* nextUnclaimed = nullptr;
  };

  static inline TrophyCountChanged OnTrophyCountChanged;
  // Before the new best count is stored, so the step cannot be claimed yet.
  static inline TrophyRoadRewardAvailable OnTrophyRoadRewardAvailable;
  static inline TrophyRoadRewardClaimed OnTrophyRoadRewardClaimed;
  // When the player confirms the mode's popup.
  static inline TrophyRoadGameModeUnlocked OnTrophyRoadGameModeUnlocked;

  static void Describe(Type<TrophyRoadManager>& type);

  bool CanClaimReward(int id) const;
  // The caller sees to it that the step is reached. A claimed one gives nothing again.
  void ClaimReward(int id, const std::string& from, const std::string& fromId);
  bool IsTrophyRoadRewardClaimed(int id) const { return _dataObject->ClaimedRewards.Contains(id); }
  NextReward GetNextUnclaimedReward(int unlockedTrophyCount) const;
  // The trophies of the first step that hands the item out.
  std::optional<int> TryGetItemUnlockTrophyCount(ItemIds id) const;

  int GetMaxTrophiesReached() const { return _dataObject->MaxTrophiesReached; }
  int GetDisplayedMaxTrophiesReached() const { return _dataObject->DisplayedMaxTrophiesReached; }
  int GetDisplayedTrophyCount() const { return _dataObject->DisplayedTrophyCount; }
  void SetDisplayedMaxTrophiesReached(int amount);
  void SetDisplayedTrophyCount(int count);

  void OpenTrophyRoad();
  void OpenTrophyRoadAfterPopups();
  // Also while it loads.
  bool IsTrophyRoadOpen() const;

  // For maintenance. The two resets do not save.
  void GiveAllMissedTrophyRoadRewards();
  void ResetAllRewards();
  void ResetEverything();

 private:
  Routine InitializeManager() override;
  void Enabling() override;
  void Disabling() override { _rewardsToClaim.clear(); }
  void Save() const;

  void BuildItemUnlockTable();
  void UnlockModesOfClaimedSteps() const;
  void OnTrophiesUpdated(int currentTrophies, int delta, int oldTrophies, const std::string& from,
                         const std::string& fromId);
  void CarryOut(const TrophyRoadRewardInfo& step);
  void GiveReward(const TrophyRoadRewardInfo& step);
  void OnRewardsClosed();
  void UnlockGameMode(const TrophyRoadRewardInfo& step);
  void ShowGenericTrophyRoadRewardPopup(int trophyRoadInfoId, std::function<void()> addedButtonAction) const;
  Routine LoadTrophyRoad();

  Ref<PopupOpener> _rewardPopupOpener;
  Ref<PopupOpener> _trophyRoadRewardPopupOpener;
  bool _enabled = false;
  // While the feature is off this stays a blank record that is never saved.
  Shared<TrophyRoadDataObject> _dataObject = MakeShared<TrophyRoadDataObject>();
  OrderedMap<ItemIds, int> _itemUnlockTrophyCounts;
  // The ids of claimed steps whose game mode waits for the reward popup to close.
  std::vector<int> _rewardsToClaim;
  bool loadingTrophyRoad = false;
  Subscription _lastPopupClosed;
};

}  // namespace Pelorix
