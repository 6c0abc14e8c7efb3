/*
 * Carries a dialog from set-up to its end and turns its first click into an action and, where so
 * configured, its destruction. Opening, hiding and closing are announced through static events,
 * which is how a manager follows popups without their knowing it. Initialize must come before any
 * of this, so Wake, Enabling and Show each see to it.
 */
#include "framework/popups/popup.h"

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Pelorix {
namespace {

int64_t NextId() {
  constexpr int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
  static int64_t previous = 0;
  // The id follows the clock but always rises: two popups made in millisecond 1000 get 1000 and
  // 1001, and a clock set back still gives previous + 1.
  previous = std::max((Clock::UtcNow() - DateTime::UnixEpoch()).ticks / kTicksPerMillisecond, previous + 1);
  return previous;
}

}  // namespace

REGISTER_TYPE(Popup);

void Popup::Describe(Type<Popup>& type) {
  type.Optional("NegativeButton", &Popup::NegativeButton)
      .Optional("PositiveButton", &Popup::PositiveButton)
      .Optional("TitleLabel", &Popup::TitleLabel)
      .Field("_negativeButtonDestroys", &Popup::_negativeButtonDestroys)
      .Field("_positiveButtonDestroys", &Popup::_positiveButtonDestroys)
      .Action("NegativeButtonClicked", &Popup::NegativeButtonClicked)
      .Action("PositiveButtonClicked", &Popup::PositiveButtonClicked)
      .Action("Destroy", &Popup::Destroy)
      .Action("Hide", &Popup::Hide);
}

void Popup::Wake() { Initialize(); }

void Popup::Initialize() {
  // Several callers reach this, in no fixed order. A second pass would attach the click handlers
  // twice and change an id that may already serve as a key.
  if (std::exchange(_initialized, true)) return;
  if (NegativeButton) Listen(NegativeButton->OnClick, &Popup::NegativeButtonClicked);
  if (PositiveButton) Listen(PositiveButton->OnClick, &Popup::PositiveButtonClicked);
  _id = NextId();
}

void Popup::Enabling() {
  if (!_initialized) Initialize();
  if (NegativeButton) Listen(NegativeButton->OnClick, &Popup::RemoveButtonListeners);
  if (PositiveButton) Listen(PositiveButton->OnClick, &Popup::RemoveButtonListeners);
}

void Popup::RemoveButtonListeners() {
  if (NegativeButton) NegativeButton->OnClick.Clear();
  if (PositiveButton) PositiveButton->OnClick.Clear();
}

void Popup::Show() {
  if (!_initialized) Initialize();
  Owner().SetActive(true);
  OnPopupOpened.Raise(this);
}

void Popup::Hide() {
  OnPopupHidden.Raise(this);
  Owner().SetActive(false);
}

void Popup::Destroy() {
  // Raised while the object still exists, because listeners read the popup's id and its owner's
  // name.
  OnPopupClosed.Raise(this);
  Owner().Destroy();
}

void Popup::NegativeButtonClicked() {
  Answer(negativeButtonPressed, NegativeButtonAction, _negativeButtonDestroys);
}
void Popup::PositiveButtonClicked() {
  Answer(positiveButtonPressed, PositiveButtonAction, _positiveButtonDestroys);
}

// The action is taken by value, so it may replace the popup's own action member while it runs.
void Popup::Answer(bool& pressed, std::function<void()> action, bool destroys) {
  // Either flag blocks both buttons, so one popup gives one answer.
  if (negativeButtonPressed || positiveButtonPressed) return;
  pressed = true;
  // The buttons are dead from here on, so a failing action must not keep the popup from closing.
  if (action) Guarded(this, action);
  if (destroys) Destroy();
}

}  // namespace Pelorix
