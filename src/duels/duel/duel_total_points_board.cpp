/*
 * Keeps one side's name and running total on screen through a duel. The start event writes the
 * name and a zero and shows the board, score events rewrite the total, and the results event hides
 * it. In between, the catch panel hides the board and the end of fishing brings it back.
 */
#include "duels/duel/duel_total_points_board.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/rod/rod.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {

REGISTER_TYPE(DuelTotalPointsBoard);

void DuelTotalPointsBoard::Describe(Type<DuelTotalPointsBoard>& type) {
  type.Field("_isPlayerBoard", &DuelTotalPointsBoard::_isPlayerBoard)
      .Field("_boardNameText", &DuelTotalPointsBoard::_boardNameText)
      .Field("_boardScoreText", &DuelTotalPointsBoard::_boardScoreText);
}

void DuelTotalPointsBoard::Enabling() {
  ListenWhileEnabled(DuelManager::OnDuelStart, &DuelTotalPointsBoard::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, [this] { Show(false); });
  // The side is read once, as the component is enabled, so changing _isPlayerBoard later does not
  // move the subscription.
  ListenWhileEnabled(
      _isPlayerBoard ? DuelManager::OnPlayerDuelScoreUpdated : DuelManager::OnAIDuelScoreUpdated,
      &DuelTotalPointsBoard::ShowTotal);
  ListenWhileEnabled(CatchingUI::OnCatchInfoOpened, [this] { ShowDuringDuel(false); });
  // Closing the catch panel ends the attempt, and so does the end key, which takes the panel away unclosed.
  ListenWhileEnabled(Rod::OnFishingEnded, [this] { ShowDuringDuel(true); });
}

void DuelTotalPointsBoard::OnDuelStart() {
  ShowTotal(0, 0);
  _boardNameText->SetText(_isPlayerBoard ? PlayerProfileManager::Instance()->GetPlayerName()
                                         : DuelManager::Instance()->DuelAICharacter()->Name());
  Show(true);
}

// The score event carries the two fish apart: 120 and 80 show as 200.
void DuelTotalPointsBoard::ShowTotal(int fish1Points, int fish2Points) {
  _boardScoreText->SetText(ToText(fish1Points + fish2Points));
}

void DuelTotalPointsBoard::ShowDuringDuel(bool show) {
  // With no duel active the request is dropped, so ordinary fishing never brings the board up.
  if (DuelManager::IsDuelActive()) Show(show);
}

// Only the child is switched. The component must stay enabled itself, or it would miss the next
// start.
void DuelTotalPointsBoard::Show(bool show) { Owner().Child(0)->SetActive(show); }

}  // namespace Pelorix
