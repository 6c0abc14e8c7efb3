/*
 * Deals with an active popup of any kind: it claims or closes it by name, or else presses one of
 * its own controls at random.
 */
#include "engine/ui/ui_inspector.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr double kReadingSeconds = 0.5;

// Takes what it offers for free, or closes it; failing that, tries whatever can be pressed on it.
bool CloseUnknownPopup(Bot& bot) {
  if (!PopupManager::InstanceExists()) return false;
  const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup();
  if (!popup) return false;
  if (Bot::Tap("Claim") || Bot::Tap("Close")) return true;

  std::vector<Vec2> choices;
  for (const UiElement& element : UiInspector::Elements()) {
    const bool pressable = element.kind == UiElement::Kind::Tap && !element.covered && !element.disabled;
    // Controls of the page underneath are left out; only those inside the popup can be chosen.
    if (pressable && element.object->IsInside(popup->Owner())) choices.push_back(element.pixels.Center());
  }
  // Range leaves out its upper bound, so three choices give 0 to 2. It is not asked when there are
  // none.
  if (!choices.empty()) Playtest::Tap(choices.at(bot.Whims().Range(0, static_cast<int>(choices.size()))));
  Playtest::Wait(kReadingSeconds);
  return true;
}

const Habit kClosePopup("close a popup", Habit::Priority::UnknownPopup, CloseUnknownPopup);

}  // namespace

}  // namespace Pelorix
