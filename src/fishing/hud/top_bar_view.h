#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Puts the currency bar away during the catching game and during duels. It must not sit on or under the bar.
// A menu opened over the world leaves the bar its room, so the bar shows over every menu.
class TopBarView : public Component {
 public:
  static void Describe(Type<TopBarView>& type);

 private:
  void Enabling() override;

  void Show() { SetWanted(true); }
  void Hide() { SetWanted(false); }
  void ShowUnlessDueling() { SetWanted(!_duelActive); }
  void SetWanted(bool shown);
  void CountMenus(int change);

  Ref<SceneObject> TopBar;

  bool _duelActive = false;
  // What the world asks for, whatever the menus over it.
  bool _wanted = true;
  int _openMenus = 0;
};

}  // namespace Pelorix
