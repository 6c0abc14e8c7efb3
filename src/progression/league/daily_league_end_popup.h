#pragma once

#include "engine/core/shared.h"
#include "progression/league/league_table_view.h"

namespace Pelorix {

class Button;
class Popup;
class RewardConfigScriptable;
class RewardPopup;
class Text;

// A tournament's final table and its reward. Its one button grants that, and lets the next tournament begin.
class DailyLeagueEndPopup final : public LeagueTableView {
 public:
  static void Describe(Type<DailyLeagueEndPopup>& type);

  // `reward` may be empty.
  void Setup(const Shared<RewardConfigScriptable>& reward);
  void OnClickClaim();

 private:
  void FirstFrame() override { ShowPlayerSoon(); }
  const SimulatedLeague& ShownLeague() const override;

  Ref<Text> _playerPlacementLabel;
  Ref<Text> _okButtonLabel;
  Ref<Button> _okButton;
  Ref<Popup> _popup;
  Ref<RewardPopup> _rewardPopup;
  // Stands in for the reward's tiles when there are none.
  Ref<SceneObject> _noRewardNote;
  Shared<RewardConfigScriptable> _reward;
  bool _claimed = false;
};

}  // namespace Pelorix
