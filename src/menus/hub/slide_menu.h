#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class TweenObject;

// A drawer that slides in and out by its tween's OPEN and CLOSE presets. It ignores requests while it moves.
class SlideMenu final : public Component {
 public:
  static void Describe(Type<SlideMenu>& type);

  void Open() { Slide(true); }
  void Close() { Slide(false); }
  void OnToggleButtonClicked() { Slide(!_menuOpen); }
  void Refresh();

 private:
  void Enabling() override;
  void Slide(bool open);
  void OnTweenAnimationCompleted();

  Ref<Button> _menuToggleButton;
  Ref<SceneObject> _menuOpenGroup;
  Ref<SceneObject> _menuClosedGroup;
  Ref<TweenObject> _tweenObject;
  bool _menuOpen = false;
};

}  // namespace Pelorix
