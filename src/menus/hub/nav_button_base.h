#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;
class Sprite;
class Text;

// Empty for a menu that has no presentation entry.
std::string MenuDisplayName(MenuIds menu);

// A button that leads to a menu. It shows the menu's icon and name, or what it takes to unlock it, and
// notifications in the NotificationBubble beside it.
class NavButtonBase : public Component {
 public:
  static void Describe(Type<NavButtonBase>& type);

  MenuIds GetMenu() const { return menu; }
  virtual void GoToMyMenu() = 0;

  void OnToggleValueChanged(bool newValue);
  void SetAvailability(bool value);
  // A tap on the bubble goes to the menu too.
  void ShowNotification(const std::string& notificationText);
  void HideNotification();

 private:
  void ShowName();
  void ShowRequirement();

  std::vector<Ref<SceneObject>> _activeObjects;
  std::vector<Ref<SceneObject>> _inactiveObjects;
  Ref<Text> _menuNameActive;
  Ref<Text> _menuNameInactive;
  Ref<Image> _backgroundImage;
  Ref<Image> _iconInactive;
  Ref<Image> _iconActive;
  Ref<SceneObject> _lock;
  Shared<Sprite> _defaultButtonBackground;
  Shared<Sprite> _lockedButtonBackground;
  Ref<Image> _requirementImage;
  Ref<Text> _requirementText;
  MenuIds menu = MenuIds::None;
};

}  // namespace Pelorix
