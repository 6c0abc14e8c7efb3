/*
 * Draws a menu button in its open or locked look and runs the notification bubble on the same
 * object. SetAvailability picks the look: the menu's name when it is open, or the trophy
 * requirement when it is locked, with background and icons to match. OnToggleValueChanged swaps
 * the selected and unselected objects independently of that. Where a tap leads is left to the
 * derived class through GoToMyMenu.
 */
#include "menus/hub/nav_button_base.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/notification_bubble.h"

namespace Pelorix {

std::string MenuDisplayName(MenuIds menu) {
  const MenuWrapperItem* item = Config<MenuWrapperScriptable>()->TryToGetMenuItem(menu);
  return item ? item->Name() : "";
}

void NavButtonBase::Describe(Type<NavButtonBase>& type) {
  type.Field("_activeObjects", &NavButtonBase::_activeObjects)
      .Field("_inactiveObjects", &NavButtonBase::_inactiveObjects)
      .Field("_menuNameActive", &NavButtonBase::_menuNameActive)
      .Field("_menuNameInactive", &NavButtonBase::_menuNameInactive)
      .Field("_backgroundImage", &NavButtonBase::_backgroundImage)
      .Optional("_iconInactive", &NavButtonBase::_iconInactive)
      .Optional("_iconActive", &NavButtonBase::_iconActive)
      .Optional("_lock", &NavButtonBase::_lock)
      .Field("_defaultButtonBackground", &NavButtonBase::_defaultButtonBackground)
      .Optional("_lockedButtonBackground", &NavButtonBase::_lockedButtonBackground)
      .Optional("_requirementImage", &NavButtonBase::_requirementImage)
      .Optional("_requirementText", &NavButtonBase::_requirementText)
      .Field("menu", &NavButtonBase::menu)
      .Action("GoToMyMenu", &NavButtonBase::GoToMyMenu)
      .Action("OnToggleValueChanged", &NavButtonBase::OnToggleValueChanged);
}

void NavButtonBase::OnToggleValueChanged(bool newValue) {
  for (const auto& object : _activeObjects) object->SetActive(newValue);
  for (const auto& object : _inactiveObjects) object->SetActive(!newValue);
  // Selecting the button counts as having seen its notification. This hides just the bubble; the
  // badge data stays as it is.
  if (newValue) HideNotification();
}

void NavButtonBase::SetAvailability(bool value) {
  // Name and requirement take turns: the name is written to both labels, while a locked button
  // empties the inactive one to make room for the requirement.
  value ? ShowName() : ShowRequirement();
  if (_lock) _lock->SetActive(!value);
  _backgroundImage->SetSprite(value ? _defaultButtonBackground : _lockedButtonBackground);
  _backgroundImage->SetColor(kWhite);
  if (_iconActive) ShowIcon(_iconActive, GameWrapper::Instance()->GetMenuIconAsync(menu));
  // The rest concerns the inactive icon alone, so nothing for other parts may be added below this
  // line.
  if (!_iconInactive) return;
  // On a locked button this icon is switched off, though its sprite is still requested.
  _iconInactive->SetEnabled(value);
  ShowIcon(_iconInactive, GameWrapper::Instance()->GetMenuInactiveIconAsync(menu));
}

void NavButtonBase::ShowName() {
  for (const Ref<Text>& label : {_menuNameActive, _menuNameInactive}) {
    label->SetText(MenuDisplayName(menu));
    label->SetColor(kWhite);
  }
}

void NavButtonBase::ShowRequirement() {
  _menuNameInactive->SetText("");
  // A button that can be locked needs both the requirement image and its text assigned, although
  // Describe lists them as optional. One that is always available, such as NavButtonPopup, can do
  // without.
  ShowIcon(_requirementImage, GameWrapper::Instance()->GetPlayerProfileIconAsync(PlayerProfileId::Trophy));
  _requirementImage->SetColor(kWhite);
  const auto* access = Config<MenuConfigScriptable>()->GetMenuAccess(menu);
  // A menu without a config entry gets an empty requirement.
  _requirementText->SetText(
      access ? fmt::format("{} {}", Localize("loc_requires"), access->unlockTrophyRequirement) : "");
  _requirementText->SetColor(kWhite);
}

void NavButtonBase::ShowNotification(const std::string& notificationText) {
  // Showing needs a NotificationBubble on this object, whereas hiding tolerates its absence.
  const auto bubble = Owner().Get<NotificationBubble>();
  bubble->ShowNotification(notificationText, true);
  // Goes through the virtual method, so the bubble leads wherever the derived button does.
  bubble->AddButtonAction([self = Ref<NavButtonBase>(this)] { self->GoToMyMenu(); });
}

void NavButtonBase::HideNotification() {
  if (const auto bubble = Owner().Get<NotificationBubble>()) bubble->HideNotification();
}

}  // namespace Pelorix
