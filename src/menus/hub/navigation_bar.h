#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class MenuHandler;
class NavButton;
class UiRect;

// The row of buttons below the main menu's pages. It shows which pages are locked, and the badge manager's
// navigation texts, one bubble at a time. While a bubble shows, or the notice that saving fails, the pages'
// lists and grids end higher, clear of the lane in which it lies. The notice has the lane to itself: while it
// shows, a bubble waits.
class NavigationBar final : public Component {
 public:
  static void Describe(Type<NavigationBar>& type);

 private:
  void Enabling() override;
  void FirstFrame() override;

  void UpdateUnavailables();
  void Tint(SceneObject& decoration, MenuIds menu, bool available) const;

  Routine CheckFirstNotifications();
  void CheckNotifications();
  void ShowNotification(MenuIds menu, const std::string& text);
  void MenuBecameActive(MenuIds menu);
  void SavingChanged();
  void KeepLaneClear();

  Ref<MenuHandler> _handler;
  // In the hub's page order.
  std::vector<Ref<NavButton>> _menus;
  Color MenuUnavailableColor = kBlack;
  std::vector<Ref<UiRect>> _pageEnds;
  float _bubbleLane = 0;

  MenuIds _currentNotification = MenuIds::None;
  // Since the bar was last enabled.
  std::vector<std::string> _alreadyShownMessages;
  // The bottom of each of `_pageEnds` when the lane is free.
  std::vector<float> _pageEndBottoms;
  bool _laneKeptClear = false;
};

}  // namespace Pelorix
