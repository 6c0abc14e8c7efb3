/*
 * Keeps the bar's buttons in step with which pages are open, and shows one notification bubble at
 * a time. Entries come from BadgeManager; the first that is eligible becomes _currentNotification
 * and holds that place until its menu is opened or saving runs into trouble. _alreadyShownMessages
 * keeps a text from coming up twice while the bar stays enabled. Whenever a bubble or the saving
 * notice needs the space, KeepLaneClear raises the lower ends of the pages.
 */
#include "menus/hub/navigation_bar.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/savegame/save_game_manager.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"
#include "menus/hub/nav_button.h"
#include "progression/badges/badge_manager.h"

namespace Pelorix {

namespace {

constexpr float kLockedTextAlpha = 0.5f;

}  // namespace

REGISTER_TYPE(NavigationBar);

void NavigationBar::Describe(Type<NavigationBar>& type) {
  type.Optional("_handler", &NavigationBar::_handler)
      .Field("_menus", &NavigationBar::_menus)
      .Field("MenuUnavailableColor", &NavigationBar::MenuUnavailableColor)
      .Optional("_pageEnds", &NavigationBar::_pageEnds)
      .Optional("_bubbleLane", &NavigationBar::_bubbleLane);
}

void NavigationBar::Enabling() {
  _alreadyShownMessages.clear();
  ListenWhileEnabled(BadgeManager::OnNotificationAdded, &NavigationBar::CheckNotifications);
  // Bound to the event for setting out, not for arriving, so the bubble goes as soon as the pager
  // starts to move.
  ListenWhileEnabled(MenuHandler::OnMenuSoonToBeActive, &NavigationBar::MenuBecameActive);
  ListenWhileEnabled(SaveGameManager::OnTroubleChanged, &NavigationBar::SavingChanged);
}

void NavigationBar::SavingChanged() {
  // Once saving works again, entries that were held back get their chance. While it doesn't, the
  // current bubble makes way for the notice.
  if (!SaveGameManager::SavesNothing()) {
    CheckNotifications();
  } else if (_currentNotification != MenuIds::None) {
    // Its text comes back once the notice goes.
    if (const std::string* text =
            BadgeManager::Instance()->GetBadgeData().navigationNotifications.Find(_currentNotification))
      std::erase(_alreadyShownMessages, *text);
    for (const auto& button : _menus) {
      if (button->GetMenu() == _currentNotification) button->HideNotification();
    }
    _currentNotification = MenuIds::None;
  }
  KeepLaneClear();
}

void NavigationBar::FirstFrame() {
  // Measured before anything moves them, since KeepLaneClear computes from these original values.
  for (const Ref<UiRect>& end : _pageEnds) _pageEndBottoms.push_back(end->OffsetMin().y);
  KeepLaneClear();
  UpdateUnavailables();
  Listen(MenuBase::MenuAvailabilityUpdated, &NavigationBar::UpdateUnavailables);
  Start(CheckFirstNotifications());
}

void NavigationBar::UpdateUnavailables() {
  if (!_handler) return;
  // One index serves both the button and the handler's page, so _menus must follow the handler's
  // order.
  for (int index = 0; index < std::ssize(_menus); ++index) {
    NavButton& button = *_menus[index];
    const bool available = _handler->IsMenuAvailable(index);
    for (const auto& child : button.Owner().Children()) {
      // Children without children of their own keep their colours.
      if (child->ChildCount() > 0) Tint(*child, button.GetMenu(), available);
    }
    // Comes after the tint, so its colours win where both touch the same image or text.
    button.SetAvailability(available);
  }
}

void NavigationBar::Tint(SceneObject& decoration, MenuIds menu, bool available) const {
  for (const auto& image : decoration.GetAllInChildren<Image>()) {
    image->SetColor(available ? kWhite : MenuUnavailableColor);
  }
  for (const auto& text : decoration.GetAllInChildren<Text>()) {
    text->SetEnabled(IsEnabled());
    if (!available) {
      text->SetAlpha(kLockedTextAlpha);
    } else if (text->GetText() == "Locked" && !MenuDisplayName(menu).empty()) {
      text->SetText(MenuDisplayName(menu));
      text->SetAlpha(1);
    }
  }
}

Routine NavigationBar::CheckFirstNotifications() {
  co_await NextFrame();
  co_await UntilInitialized<BadgeManager>();
  CheckNotifications();
}

void NavigationBar::CheckNotifications() {
  // A copy, since an entry may be removed on the way.
  const auto notifications = BadgeManager::Instance()->GetBadgeData().navigationNotifications;
  for (const auto& [menu, text] : notifications) {
    // The player is already on this page, so its entry is dropped without a bubble.
    if (menu == MenuHandler::ActiveMenu) {
      BadgeManager::Instance()->RemoveNavigationNotification(menu);
    } else if (_currentNotification == MenuIds::None && !SaveGameManager::SavesNothing() &&
               std::ranges::count(_alreadyShownMessages, text) == 0) {
      ShowNotification(menu, text);
    }
  }
}

void NavigationBar::ShowNotification(MenuIds menu, const std::string& text) {
  const auto button = std::ranges::find(_menus, menu, [](const auto& each) { return each->GetMenu(); });
  // Nothing is recorded for a menu without a button, so the place stays free for the next entry.
  if (button == _menus.end()) return;
  (*button)->ShowNotification(text);
  _currentNotification = menu;
  _alreadyShownMessages.push_back(text);
  KeepLaneClear();
}

void NavigationBar::MenuBecameActive(MenuIds menu) {
  // Opening the menu settles its notification: the entry is removed, so it won't return, and the
  // place becomes free. A later check fills it again.
  if (menu == _currentNotification) {
    BadgeManager::Instance()->RemoveNavigationNotification(menu);
    _currentNotification = MenuIds::None;
    KeepLaneClear();
  }
  for (const auto& button : _menus) {
    if (button->GetMenu() == menu) button->HideNotification();
  }
}

void NavigationBar::KeepLaneClear() {
  const bool clear = _currentNotification != MenuIds::None || SaveGameManager::SavesNothing();
  // Skips a state that already holds. The sizes differ until FirstFrame has measured the ends, so
  // earlier calls do nothing.
  if (_laneKeptClear == clear || _pageEndBottoms.size() != _pageEnds.size()) return;
  _laneKeptClear = clear;
  for (size_t index = 0; index < _pageEnds.size(); ++index) {
    UiRect& end = *_pageEnds[index];
    // Computed from the measured bottom, not the current one, so repeated changes don't add up:
    // with a bottom of 100 and a lane of 80 it goes to 180 and back to exactly 100.
    end.SetOffsetMin({end.OffsetMin().x, _pageEndBottoms[index] + (clear ? _bubbleLane : 0)});
  }
}

}  // namespace Pelorix
