#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Tells the player, over the menus and the world alike, that what they do now is not being saved, and why.
// It shows as soon as the save manager knows, and goes once a change reaches the disk again. It lives as long
// as the managers.
class SaveNotice : public Component {
 public:
  static void Describe(Type<SaveNotice>& type);

 private:
  void Wake() override;
  void Enabling() override;
  void Show();

  // Shown only while something is wrong.
  Ref<SceneObject> _panel;
  Ref<Text> _message;
};

}  // namespace Pelorix
