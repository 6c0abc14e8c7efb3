#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Button;

// The choice between one player and two, and the pair of buttons that makes it. Every run starts with one.
class PlayModeSwitch : public Component {
 public:
  static inline bool selectedPlayModeIs1P = true;
  static inline Event<bool> OnPlayModeChanged;

  static void Describe(Type<PlayModeSwitch>& type);

  void OnClick();
  void ToggleButton1P(bool active) const;
  void ToggleButton2P(bool active) const;

 private:
  void FirstFrame() override { ShowMode(); }
  void ShowMode() const;

  Ref<Button> SwitchP1;
  Ref<Button> SwitchP2;
  std::vector<Ref<SceneObject>> _p1ActiveObjects;
  std::vector<Ref<SceneObject>> _p1InactiveObjects;
  std::vector<Ref<SceneObject>> _p2ActiveObjects;
  std::vector<Ref<SceneObject>> _p2InactiveObjects;
};

}  // namespace Pelorix
