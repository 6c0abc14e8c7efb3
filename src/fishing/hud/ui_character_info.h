#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gamedata/ids/nationalities.h"

namespace Pelorix {

class Camera;
class Canvas;
class Image;
class Text;
class UIFollower;

// The name over a character. It keeps out of the way of the catching game and of duels.
class UICharacterInfo : public Component {
 public:
  static void Describe(Type<UICharacterInfo>& type);

  void Setup(const Ref<Canvas>& canvas, const Ref<Camera>& worldCamera, const Ref<SceneObject>& target,
             const std::string& name);
  void ShowFlag(Nationalities nationality);

 private:
  void Enabling() override;
  void Frame() override;

  void SetDuelActive(bool active);
  void ShowLabel(bool show);
  void ShowPlayerName();

  Ref<UIFollower> _uiFollower;
  Ref<Text> _nameLabel;
  Ref<Image> _flag;
  Ref<SceneObject> _character;
  bool _isPlayer = false;

  bool _duelActive = false;
};

}  // namespace Pelorix
