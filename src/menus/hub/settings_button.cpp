/*
 * Fetches the popup opener from its own object on waking and has it open the popup when the click
 * action runs.
 */
#include "menus/hub/settings_button.h"

#include "engine/engine.h"
#include "framework/popups/popup_opener.h"

namespace Pelorix {

REGISTER_TYPE(SettingsButton);

void SettingsButton::Describe(Type<SettingsButton>& type) {
  type.Action("OnClickSettings", &SettingsButton::OnClickSettings);
}

void SettingsButton::Wake() { _popupOpener = Owner().Get<PopupOpener>(); }

void SettingsButton::OnClickSettings() { _popupOpener->OpenPopupNoReturn({}, {}, false, true); }

}  // namespace Pelorix
