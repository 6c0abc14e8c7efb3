#pragma once

#include <string>

#include "engine/scene/task.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

class PopupOpener;

// Moves the player between the menus and the fishing world: decides whether a game may start, takes its
// price and switches the scenes. The switches run on the scene loader.
class IntegrationManager : public GenericManager<IntegrationManager> {
 public:
  static inline Event<> OnGameStart;
  static inline Event<bool> OnInGameChanged;
  // From, fromId.
  static inline Event<std::string, std::string> OnMatchEnd;
  static inline Event<std::string, std::string> OnRoundEnd;

  static void Describe(Type<IntegrationManager>& type);

  // True when the game is starting; false when a popup has something to say first, or a switch is under way.
  Task<bool> Play(bool free);
  // Two players never pay.
  Task<bool> Play2P(bool free);
  static bool HasEnergyToPlay();

  // Into the game.
  void ToGame();
  void ToMatchMaking();
  void ToGameFromMenus();
  void ToMatchMakingFromGame();
  void ToMatchMakingFromTutorial();
  void ToGameFromTutorial();
  // The caller starts this one, on the scene loader.
  Routine LoadTutorial(bool fromSplash);

  // Out of it. The match-end screen takes the result from MatchData, not from these arguments.
  void MatchEnded(bool playerWon, int playerScore, int opponentScore);
  void GameEnded();
  void ToMenus();
  void ReloadMenus();
  void EndRound(const std::string& from, const std::string& fromId) const { OnRoundEnd.Raise(from, fromId); }

  bool InGame() const { return _inGame; }
  bool InTutorial() const { return _inTutorial; }
  // Whether the scenes are being switched, or a game has been paid for and they are about to be.
  bool IsSwitching() const { return _switchesRunning > 0; }

  // Grants and shows the reward in MatchData.
  Task<> OpenRewardPopup();
  void ShowSpinTheWheel() const;
  void ShowMysteryGift() const;
  void ShowExtraChest() const;
  void ShowTrophyBoost() const;
  void ShowFreeRewards() const;

 private:
  Routine InitializeManager() override;

  bool WarnOfFullChestSlots(bool free);

  void StartSwitch(Routine sceneSwitch);
  Routine Counted(Routine sceneSwitch);
  Routine FromMenusToGame();
  Routine ToMatchMakingFromMenus();
  Routine IntoMatchmakingFromGame();
  Routine GoToMatchMakingFromTutorial() { return LeaveTutorial(true); }
  Routine IntoGameFromTutorial() { return LeaveTutorial(false); }
  Routine LeaveTutorial(bool withMatchMaking);
  Routine IntoTutorial(bool fromSplash);
  Routine FromGameToMetaMenu();
  Routine FromGameToMetaMenuBasic();
  Routine FromGameToMetaMenusWthMatchEnd();
  static Routine SwapGameForMenus();
  static Routine Reload();
  Routine ArriveInGame();
  Routine ArriveInMenus();
  void AnnounceGame();
  void AnnounceMenus();

  Ref<PopupOpener> _rewardPopupOpener;
  Ref<PopupOpener> _energyPopupOpener;
  Ref<PopupOpener> _chestSlotsUsedOpener;
  Ref<PopupOpener> _spinTheWheelOpener;
  Ref<PopupOpener> _mysteryGiftOpener;
  Ref<PopupOpener> _extraChestOpener;
  Ref<PopupOpener> _trophyBoostOpener;
  Ref<PopupOpener> _freeRewardsOpener;
  bool _chestWarningGiven = false;
  bool _inGame = false;
  bool _inTutorial = false;
  int _switchesRunning = 0;
};

}  // namespace Pelorix
