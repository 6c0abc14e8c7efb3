/*
 * Keeps one line of typed text, its label, its placeholder and a blinking caret. The focused field
 * reads the keys in each Frame; a change goes through SetText, which filters the text, shows it
 * and then tells the listeners. The focus is a single handle shared by the fields here, and it
 * goes together with the typing switches of Input and Window.
 */
#include "engine/ui/input_field.h"

#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/reflect/type.h"
#include "engine/scene/game_time.h"
#include "engine/ui/font.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace Pelorix {
namespace {

constexpr float kBlinkPeriodSeconds = 1;
// More than any field has room for.
constexpr int kMostShownCharacters = 120;

// Focusing another field just replaces this, and the earlier field's Unfocus then does nothing, so
// it cannot switch off typing for the new one.
Ref<InputField> focused;

// In UTF-8 the later bytes of a character have the form 10xxxxxx: of C3 A9, only C3 begins one.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
bool IsControl(char32_t character) { return character < U' ' || character == U'\x7F'; }

// The byte offset at which the last `count` characters begin.
size_t StartOfLast(const std::string& text, int count) {
  // For the bytes 61 C3 A9 and a count of 1 it steps over A9, counts C3 and returns 1. A text with
  // fewer characters gives 0.
  size_t offset = text.size();
  while (offset > 0 && count > 0) count -= BeginsCharacter(text[--offset]);
  return offset;
}

// Control characters, and those that the fonts cannot draw, are dropped; what exceeds the limit too.
std::string Accepted(std::string_view text, int characterLimit) {
  std::u32string accepted;
  for (std::string_view unread = text; !unread.empty();) {
    const char32_t character = TakeCharacter(unread);
    if (IsControl(character) || !Font::CanDraw(character)) continue;
    // Counts decoded characters, not bytes, and dropped ones use up none of the limit.
    if (characterLimit > 0 && std::ssize(accepted) == characterLimit) break;
    accepted += character;
  }
  return EncodeUtf8(accepted);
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
  // Compares the filtered text, so typing a character that is dropped raises no event.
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
  // Comes last because it reads the focus and the end of the label that ShowText has set.
  ShowCaret();
}

void InputField::Disabling() {
  Control::Disabling();
  // Otherwise the keys would go on counting as text after the field is gone.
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
  // Raised after Unfocus, so a listener may call Focus again and keep it; the text includes what
  // was typed in this same frame.
  if (submits) OnSubmit.Raise(_text);
}

// Of a text that is too long it shows the end, where the player is typing.
void InputField::ShowText() {
  if (_placeholder) _placeholder->Owner().SetActive(_text.empty());
  // Drops one character after another from the front until the label fits. If nothing fits, the
  // last character stays.
  for (int shown = kMostShownCharacters; shown > 0; --shown) {
    _label->SetText(_text.substr(StartOfLast(_text, shown)));
    if (_label->Placed().fits) return;
  }
}

void InputField::ShowCaret() {
  if (!_caret) return;
  // The caret shows in the first half of each period, so setting the clock to 0 makes it visible
  // at once.
  _caret->SetActive(IsFocused() && _blinkSeconds < kBlinkPeriodSeconds / 2);
  if (IsFocused())
    _caret->SetLocalPosition({_label->Placed().end.x, _label->Area().LocalRect().Center().y, 0});
}

}  // namespace Pelorix
