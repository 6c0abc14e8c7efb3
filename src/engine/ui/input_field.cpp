#include "engine/ui/input_field.h"

#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace Pelorix {
namespace {

constexpr float kBlinkPeriodSeconds = 1;
// More than any field has room for.
constexpr int kMostShownCharacters = 120;

Ref<InputField> focused;

bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

// The byte offset at which the last `count` characters begin.
size_t StartOfLast(const std::string& text, int count) {
  size_t offset = text.size();
  while (offset > 0 && count > 0) count -= BeginsCharacter(text[--offset]);
  return offset;
}

std::string Accepted(const std::string& text, int characterLimit) {
  std::string accepted;
  int characters = 0;
  for (char byte : text) {
    if (IsControl(byte)) continue;
    characters += BeginsCharacter(byte);
    if (characterLimit > 0 && characters > characterLimit) break;
    accepted += byte;
  }
  return accepted;
}

}  // namespace

REGISTER_TYPE(InputField);

void InputField::Describe(Type<InputField>& type) {
  type.Base<Control>()
      .Field("label", &InputField::_label)
      .Optional("placeholder", &InputField::_placeholder)
      .Optional("caret", &InputField::_caret)
      .Field("text", &InputField::_text)
      .Field("characterLimit", &InputField::_characterLimit)
      .Field("focusOnEnable", &InputField::_focusOnEnable)
      .Field("onValueChanged", &InputField::OnValueChanged)
      .Field("onSubmit", &InputField::OnSubmit);
}

void InputField::SetText(const std::string& text) {
  std::string accepted = Accepted(text, _characterLimit);
  if (accepted == _text) return;
  _text = std::move(accepted);
  _blinkSeconds = 0;
  ShowText();
  OnValueChanged.Raise(_text);
}

bool InputField::IsFocused() const { return focused.Get() == this; }

void InputField::Focus() {
  focused = this;
  _blinkSeconds = 0;
  Input::SetTyping(true);
  Window::SetTyping(true);
}

void InputField::Unfocus() {
  if (!IsFocused()) return;
  focused = nullptr;
  Input::SetTyping(false);
  Window::SetTyping(false);
}

void InputField::Enabling() {
  _label->SetRich(false);
  _label->SetWrap(false);
  ShowText();
  if (_focusOnEnable) Focus();
  ShowCaret();
}

void InputField::Disabling() {
  Control::Disabling();
  Unfocus();
}

void InputField::Frame() {
  if (IsFocused()) ReadKeys();
  _blinkSeconds = Repeat(_blinkSeconds + GameTime::RealDelta(), kBlinkPeriodSeconds);
  ShowCaret();
}

void InputField::ReadKeys() {
  if (Input::WasEditingKeyPressed(Key::Backspace)) SetText(_text.substr(0, StartOfLast(_text, 1)));
  if (Input::WasEditingKeyPressed(Key::Delete)) SetText("");
  if (!Input::TypedText().empty()) SetText(_text + Input::TypedText());

  bool submits = Input::WasEditingKeyPressed(Key::Return);
  if (submits || Input::WasEditingKeyPressed(Key::Escape) || PointerInput::WasPressedOutside(Owner()))
    Unfocus();
  if (submits) OnSubmit.Raise(_text);
}

// Of a text that is too long it shows the end, where the player is typing.
void InputField::ShowText() {
  if (_placeholder) _placeholder->Owner().SetActive(_text.empty());
  for (int shown = kMostShownCharacters; shown > 0; --shown) {
    _label->SetText(_text.substr(StartOfLast(_text, shown)));
    if (_label->Placed().fits) return;
  }
}

void InputField::ShowCaret() {
  if (!_caret) return;
  _caret->SetActive(IsFocused() && _blinkSeconds < kBlinkPeriodSeconds / 2);
  if (IsFocused())
    _caret->SetLocalPosition({_label->Placed().end.x, _label->Area().LocalRect().Center().y, 0});
}

}  // namespace Pelorix
