#pragma once

#include "framework/bootstrap/generic_manager.h"
#include "progression/league/simulated_league.h"

namespace Pelorix {

class PopupOpener;

// The daily tournament, whose score is the player's best catches of four fish. It has no tiers. After its end
// it stands still until the player has closed the result popup, which is what grants the reward.
class DailyLeagueManager final : public GenericManager<DailyLeagueManager>, public SimulatedLeague {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaDailyLeagueDataObject";

  static inline Event<> leagueScoreEvent;
  // While the final table still stands.
  static inline Event<> leagueEndEvent;
  // A new table has been drawn, which may be during start-up.
  static inline Event<> OnLeagueCreated;
  static inline UpdateEvent OnLeagueUpdated;
  static inline Event<> OnPlayerNameUpdated;
  static inline Event<> OnPlayerNationalityUpdated;

  static void Describe(Type<DailyLeagueManager>& type);
  DailyLeagueManager();

  const DailyLeagueDataObject& LeagueDataObject() const { return *_leagueDataObject; }
  // Empty when the placement wins nothing.
  Shared<RewardConfigScriptable> GetDailyLeagueReward(int placement) const;
  // Does nothing between two tournaments.
  void UpdatePlayerScore(int newScore, const std::string& from, const std::string& fromId);

  // Shows the result of a tournament that is over, once the tutorial is.
  void RefreshLeague();
  void OpenLeagueEndPopup();
  void DailyLeagueResultClosed();

  void HardReset();

 private:
  Routine InitializeManager() override;
  LeagueRecord& Record() const override { return *_leagueDataObject; }
  Shared<LeagueTuning> Tuning() const override;
  const std::string& LeagueName() const override { return _leagueDataObject->LeagueName; }
  Shared<RewardConfigScriptable> GetLeagueReward(int placement) const override {
    return GetDailyLeagueReward(placement);
  }
  void SetDefaultValues() override;
  void CreateLeague() override;
  LeagueEntry CreateEntry(int entryId) const override;
  void CheckTimePassed() override;
  void LeagueEnd() override;
  void LeagueStart();

  Shared<DailyLeagueDataObject> _leagueDataObject;
  Ref<PopupOpener> _rewardPopupOpener;
};

}  // namespace Pelorix
