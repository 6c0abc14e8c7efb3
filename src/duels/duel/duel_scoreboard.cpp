/*
 * Shows one side's name and best points while a duel lasts. DuelManager sets the name, then calls
 * OnDuelStart, RefreshScore when a catch counts, and OnDuelEnd; the player's own board also comes
 * and goes with the duel area.
 */
#include "duels/duel/duel_scoreboard.h"

#include "duels/duel/duel_area_trigger.h"
#include "duels/duel/duel_lure_icon.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/player/player_character.h"

namespace Pelorix {

REGISTER_TYPE(DuelScoreboard);

void DuelScoreboard::Describe(Type<DuelScoreboard>& type) {
  type.Field("_isPlayer", &DuelScoreboard::_isPlayer)
      .Field("_scoreBoard", &DuelScoreboard::_scoreBoard)
      .Field("_nameText", &DuelScoreboard::_nameText)
      .Field("_leftFishImage", &DuelScoreboard::_leftFishImage)
      .Field("_leftFishScoreText", &DuelScoreboard::_leftFishScoreText)
      .Field("_rightFishImage", &DuelScoreboard::_rightFishImage)
      .Field("_rightFishScoreText", &DuelScoreboard::_rightFishScoreText);
}

void DuelScoreboard::Enabling() {
  ListenWhileEnabled(DuelAreaTrigger::OnPlayerEntersDuelArea, &DuelScoreboard::OnPlayerEntersDuelArea);
}

void DuelScoreboard::SetPlayerName(const std::string& name) { _nameText->SetText(name); }

void DuelScoreboard::OnDuelStart() {
  Owner().SetActive(true);
  SetupScoreboard();
}

Task<> DuelScoreboard::SetupScoreboard() {
  // Done before the icons are awaited, so the last duel's points are not left standing while they
  // load.
  RefreshScore(0, 0);
  co_await ShowDuelLureIcon(_leftFishImage, 0);
  // Time passes at each co_await, so _scoreBoard is checked anew after it.
  if (_scoreBoard) co_await ShowDuelLureIcon(_rightFishImage, 1);
  if (_scoreBoard) _scoreBoard->SetActive(true);
}

void DuelScoreboard::RefreshScore(float scoreFish1, float scoreFish2) {
  _leftFishScoreText->SetText(ToText(scoreFish1));
  _rightFishScoreText->SetText(ToText(scoreFish2));
}

void DuelScoreboard::OnDuelEnd() {
  _scoreBoard->SetActive(false);
  Owner().SetActive(false);
}

void DuelScoreboard::OnPlayerEntersDuelArea(bool isEntering) {
  // LoadResults clears isDueling, so walking back into the area after the duel does not bring the
  // board up again.
  if (_isPlayer && PlayerCharacter::isDueling) _scoreBoard->SetActive(isEntering);
}

}  // namespace Pelorix
