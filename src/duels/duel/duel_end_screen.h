#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

class Button;
class Image;
class RewardConfigScriptable;
class RewardPopup;
class Sprite;
class Text;
struct DuelScores;

// One side's column of the result screen.
struct DuelResultSide {
  static void Describe(Type<DuelResultSide>& type);

  void ShowTargetFish() const;
  void ShowResult(const std::string& sideName, int trophyCount, const DuelScores& scores) const;

  Ref<Text> name;
  Ref<Text> trophies;
  Ref<Image> targetFish1;
  Ref<Image> targetFish2;
  Ref<Text> targetFish1Points;
  Ref<Text> targetFish2Points;
  Ref<Text> totalPoints;
};

// Shows how a duel came out, records it, and grants its reward. The duel ends when that has been claimed. It
// shares its object with a RewardPopup, and stays active: only its holder comes and goes.
class DuelEndScreen : public Component {
 public:
  static inline Event<> OnDuelEndScreenClosed;

  static void Describe(Type<DuelEndScreen>& type);

  static RewardIds DuelRewardBands(bool tutorialCompleted, bool playerWon, int league);

  void SetMenuActive(bool value) { _menuHolder->SetActive(value); }

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override { _reward = nullptr; }

  void OnDuelStart();
  void OnDuelLoadResults();
  void SetResultImage(bool playerWon);
  static void SendAnalytics();
  Task<> SetupReward(bool playerWon);
  void OnClickClaim();
  void OnRewardsClosed();

  Ref<SceneObject> _menuHolder;
  // These two are for a win.
  Ref<SceneObject> _splashBackground;
  Ref<SceneObject> _rayBackground;
  Ref<Image> _ribbonImage;
  Shared<Sprite> _winningRibbon;
  Shared<Sprite> _losingRibbon;
  Ref<Text> _ribbonText;
  DuelResultSide _p1;
  DuelResultSide _p2;
  Ref<Button> _claimButton;
  Ref<RewardPopup> _rewardPopup;

  Shared<RewardConfigScriptable> _reward;
  bool _claimingReward = false;
};

}  // namespace Pelorix
