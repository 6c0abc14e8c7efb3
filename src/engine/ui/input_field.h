#pragma once

#include <string>

#include "engine/scene/callback.h"
#include "engine/ui/control.h"

namespace Pelorix {

class Text;

// One line that the player types or pastes into, after tapping it. Backspace takes back a character, Delete
// all of them; Return, Escape or a touch elsewhere ends the typing. What is typed is never read as markup.
// While it has the focus, the keys are text and not commands (see Input::SetTyping).
class InputField final : public Control {
 public:
  InputField() { _pressScale = 1; }
  static void Describe(Type<InputField>& type);

  const std::string& GetText() const { return _text; }
  // Control characters, characters that the fonts cannot draw (such as emoji) and what exceeds the limit are
  // dropped.
  void SetText(const std::string& text);

  bool IsFocused() const;
  void Focus();
  void Unfocus();

  Callback<std::string> OnValueChanged;
  // Return was pressed.
  Callback<std::string> OnSubmit;

 private:
  void Enabling() override;
  void Disabling() override;
  void Frame() override;
  void Clicked() override { Focus(); }

  void ReadKeys();
  void ShowText();
  void ShowCaret();

  Ref<Text> _label;
  Ref<Text> _placeholder;
  Ref<SceneObject> _caret;
  std::string _text;
  // In characters; 0 for none.
  int _characterLimit = 0;
  bool _focusOnEnable = false;
  float _blinkSeconds = 0;
};

}  // namespace Pelorix
