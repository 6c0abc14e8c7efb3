/*
 * Fills in the result popup of a score game with the score, the high score mark and the player's
 * league.
 */
#include "duels/screens/game_end_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "progression/league/league_manager.h"
#include "progression/league/league_wrapper_scriptable.h"

namespace Pelorix {

REGISTER_TYPE(GameEndPopup);

void GameEndPopup::Describe(Type<GameEndPopup>& type) {
  type.Field("Score", &GameEndPopup::Score)
      .Field("LeagueName", &GameEndPopup::LeagueName)
      .Optional("LeagueIcon", &GameEndPopup::LeagueIcon)
      .Field("NewHighscore", &GameEndPopup::NewHighscore);
}

void GameEndPopup::Setup(const std::string& score, bool isNewHighScore) {
  Score->SetText(score);
  NewHighscore->SetActive(isNewHighScore);
  const int league = LeagueManager::Instance()->GetPlayerLeague();
  // A league outside the configured names makes at() throw; GameEndScreen's LoadRewards catches
  // that and returns to the menu.
  LeagueName->SetText(Localize(Config<LeagueWrapperScriptable>()->leagueNames.at(league)) + " League");
  LoadLeagueIcon(league);
}

void GameEndPopup::LoadLeagueIcon(int league) const {
  // The icon is an optional field, so a layout without one still shows the league's name.
  if (LeagueIcon) ShowIcon(LeagueIcon, GameWrapper::Instance()->GetLeagueTrophyChangeAsync(league));
}

}  // namespace Pelorix
