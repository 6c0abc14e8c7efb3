#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;

// The marker on a menu's button, shown while there is something to do in that menu.
class MenuPageBadgeUpdater : public Component {
 public:
  static void Describe(Type<MenuPageBadgeUpdater>& type);

 private:
  void Enabling() override;
  void FirstFrame() override;
  void BadgeCountChanged() const;

  MenuIds _menu{};
  Ref<Image> _badgeImage;
  bool _started = false;
};

}  // namespace Pelorix
