#pragma once

#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "progression/league/simulated_league.h"

namespace Pelorix {

class PopupOpener;

// How a season ended. The numbers are saved.
enum class SeasonResult { Demoted = -1, Stayed = 0, Promoted = 1, WonTopLeague = 2 };

// The season league, which the stars of duels feed. A season's end moves the player between the tiers, leaves
// a result and a reward waiting for the promotion popup, and begins the next season.
class LeagueManager final : public GenericManager<LeagueManager>,
                            public SimulatedLeague,
                            public INotificationSender {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaLeagueDataObject";

  static inline Event<> leagueScoreEvent;
  // After the next season's table has been saved.
  static inline Event<> leagueEndEvent;
  static inline UpdateEvent OnLeagueUpdated;
  static inline Event<> OnPlayerNameUpdated;
  static inline Event<> OnPlayerNationalityUpdated;

  static void Describe(Type<LeagueManager>& type);
  LeagueManager();

  const LeagueDataObject& GetLeagueData() const { return *_leagueDataObject; }
  int GetPlayerLeague() const { return _leagueDataObject->PlayerLeague; }
  // In the player's present tier.
  Shared<RewardConfigScriptable> GetLeagueReward(int placement) const override;

  void UpdatePlayerScore(int newScore, const std::string& from, const std::string& fromId);
  void UpdatePlayerScore(int newScore, int newWins, int newGoalDifference, const std::string& from,
                         const std::string& fromId);

  // When there is a result to show, this also marks the league's button in the navigation bar.
  bool HasPromotions() const;
  // These two hand over what is waiting, once: the latest result, and the reward if there is one.
  SeasonResult GetPromotion();
  Shared<RewardConfigScriptable> TakePlayerReward();

  // Shows a waiting result, once the tutorial is over.
  void RefreshLeague();
  void OpenLeagueEndPopup();
  // The result goes on waiting when the opener gives no popup.
  void ShowPromotion(const PopupOpener& opener);

  void HardReset();

 private:
  Routine InitializeManager() override;
  LeagueRecord& Record() const override { return *_leagueDataObject; }
  Shared<LeagueTuning> Tuning() const override;
  const std::string& LeagueName() const override { return _leagueDataObject->PlayerLeagueName(); }
  bool CountsWins() const override;
  void SetDefaultValues() override;
  LeagueEntry CreateEntry(int entryId) const override;
  void LeagueEnd() override;
  static std::vector<std::string> GetLeagueNames();
  SeasonResult ResultOf(int placement) const;

  Shared<LeagueDataObject> _leagueDataObject;
  Ref<PopupOpener> _promotionPopupOpener;
};

}  // namespace Pelorix
