#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// The result of a game that is played for a score, beside the player's league.
class GameEndPopup : public Component {
 public:
  static void Describe(Type<GameEndPopup>& type);

  void Setup(const std::string& score, bool isNewHighScore);

 private:
  void LoadLeagueIcon(int league) const;

  Ref<Text> Score;
  Ref<Text> LeagueName;
  Ref<Image> LeagueIcon;
  Ref<SceneObject> NewHighscore;
};

}  // namespace Pelorix
