#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/menu_ids.h"

namespace Pelorix {

class Image;
class Text;

// A shortcut to a menu, which only reports its click.
class NavButtonSimple final : public Component {
 public:
  static inline Event<Ref<NavButtonSimple>> OnNavButtonClicked;

  static void Describe(Type<NavButtonSimple>& type);

  MenuIds MenuId() const { return _menuId; }
  void OnClick() { OnNavButtonClicked.Raise(this); }
  void Refresh();

 private:
  void Enabling() override { Refresh(); }

  MenuIds _menuId = MenuIds::None;
  Ref<Image> _icon;
  Ref<Text> _menuName;
  bool _showMenuName = true;
};

}  // namespace Pelorix
