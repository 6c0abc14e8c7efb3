#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// On a page's lock screen: writes how many trophies open the page.
class MenuLockLabel final : public Component {
 public:
  static void Describe(Type<MenuLockLabel>& type);

 private:
  void Enabling() override;

  Ref<Text> _trophyCount;
};

}  // namespace Pelorix
