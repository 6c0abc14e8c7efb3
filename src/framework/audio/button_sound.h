#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class Toggle;

// Gives the button or toggle on its object a click. It keeps quiet for its first half second, while a screen
// is still setting its controls.
class ButtonSound : public Component {
 private:
  void Enabling() override;
  void FirstFrame() override;

  Routine AllowAudioSoon();
  void PlayPressSound();
  void PlayToggleSound();

  Ref<Button> _myButton;
  Ref<Toggle> _myToggle;
  int _toggleCounter = 0;
  bool _canPlayAudio = false;
};

}  // namespace Pelorix
