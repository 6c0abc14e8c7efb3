#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class Text;

// One side's best points for the two target fish, each under the picture of its lure.
class DuelScoreboard : public Component {
 public:
  static void Describe(Type<DuelScoreboard>& type);

  void SetPlayerName(const std::string& name);
  void OnDuelStart();
  void RefreshScore(float scoreFish1, float scoreFish2);
  void OnDuelEnd();

 private:
  void Enabling() override;
  Task<> SetupScoreboard();
  void OnPlayerEntersDuelArea(bool isEntering);

  bool _isPlayer = false;
  Ref<SceneObject> _scoreBoard;
  Ref<Text> _nameText;
  Ref<Image> _leftFishImage;
  Ref<Text> _leftFishScoreText;
  Ref<Image> _rightFishImage;
  Ref<Text> _rightFishScoreText;
};

}  // namespace Pelorix
