#pragma once

#include "duels/screens/curtains.h"
#include "duels/screens/end_screen.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;
class MatchEndPopup;
class PopupOpener;
class RewardPopup;

// Counts the match in MatchData, shows its result between closed curtains, grants and claims its reward, and
// offers another game. When the match left no reward, the curtains just open on the main menu.
class MatchEndScreen : public EndScreen {
 public:
  static inline Event<> curtainOpenEvent;

  MatchEndScreen();
  static void Describe(Type<MatchEndScreen>& type);

  // True once after a sequence that has left the player time to look at quests.
  static bool CanCheckQuests();

 private:
  void Enabling() override;
  void FirstFrame() override;
  void LeaveForMenu() override;

  void LoadCharacterImages() const;
  Task<> LoadRewards();
  Task<> RunSequence();
  Ref<MatchEndPopup> OpenOnePlayerResult();
  Ref<MatchEndPopup> OpenTwoPlayerResult();
  Task<> GiveMatchReward();
  bool HighlightTutorialChest();
  void OnTutorialChestClicked();
  void FinishSequence();

  void OnMenuOpened(MenuIds menu);
  void OnTrophyRoadOpened() { Start(WaitForRewardsAndClose()); }
  void OnChestSlotClicked() { Start(WaitForRewardsAndClose()); }
  void TrophyRoadRewardCameAvailable(int id, const std::string& from, const std::string& fromId);
  void OnStageUpdated() { forceClose = true; }

  Routine WaitForRewardsAndClose();
  Routine OpenTheCurtains(float delayInSeconds);
  Routine ScaleButtonsAndPopupAway();
  static Routine MoveAway(float time, Curve curve, Ref<SceneObject> toMoveAway, Vec3 direction,
                          float delayInSeconds);

  static inline bool _canCheckQuests = false;

  Curtains _leftSideCurtains;
  Curtains _rightSideCurtains;
  Ref<Image> _playerCharacterImage1;
  Ref<Image> _playerCharacterImage2;
  Ref<Image> _opponentCharacterImage1;
  Ref<Image> _opponentCharacterImage2;
  Ref<PopupOpener> _matchEndRewardPopupOpener;
  Ref<PopupOpener> _matchEndRewardPopupOpener2P;
  Ref<SceneObject> _chestsParent;
  float _buttonDelay = 0;
  float _popupDelay = 0;
  float _chestsDelay = 0;
  float _chestsTime = 0.5f;
  // Screen widths a second.
  float _curtainOpeningSpeed = 1;
  Curve _buttonsOutCurve;
  Curve _popupOutCurve;
  Curve _chestsOutCurve;

  Ref<RewardPopup> _rewardPopup;
  bool _rewardsGiven = false;
  bool _askForReview = false;
  bool _newAutoClaimRewardsAvailable = false;
  bool forceClose = false;
};

}  // namespace Pelorix
