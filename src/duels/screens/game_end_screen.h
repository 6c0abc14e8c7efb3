#pragma once

#include "duels/screens/end_screen.h"

namespace Pelorix {

class PopupOpener;

// Closes a game that is played for a score: shows the one in MatchData, grants and claims its reward, and
// offers another game.
class GameEndScreen : public EndScreen {
 public:
  GameEndScreen();
  static void Describe(Type<GameEndScreen>& type);

 private:
  void FirstFrame() override;
  void LeaveForMenu() override;

  void DrawWithPopups() const;
  Task<> LoadRewards();
  Task<> RunSequence();
  Routine CloseLayout(float delayInSeconds);
  Routine ScaleButtonsAndPopupAway();

  Ref<PopupOpener> _gameEndRewardPopupOpener;
};

}  // namespace Pelorix
