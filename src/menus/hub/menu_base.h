#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

// A page of the main menu. It knows whether the player has opened it up, and lies under its lock screen until
// then.
class MenuBase final : public Component {
 public:
  // Asks the listeners to read that page's IsAvailable again.
  static inline Event<MenuIds> MenuAvailabilityUpdated;

  static void Describe(Type<MenuBase>& type);
  // Whether the menu is in use and the player has come far enough for it.
  static bool IsReachable(MenuIds menu);

  MenuIds MenuId() const { return menuId; }
  // Brings the lock screen up to date too, unless the answer has been forced.
  bool IsAvailable();
  void SetIsAvailable(bool isAvailable);

 private:
  void FirstFrame() override;
  void UpdateAvailability(MenuIds menu, bool availability);
  void OnTutorialUpdated();
  void OnPlayerLevelUpdated() { MenuAvailabilityUpdated.Raise(menuId); }
  void OnTrophyRoadRewardClaimed(int id);

  MenuIds menuId = MenuIds::None;
  Ref<SceneObject> lockScreen;
  std::optional<bool> _forcedAvailability;
};

}  // namespace Pelorix
