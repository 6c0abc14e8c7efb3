#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// Shows the player's name and flag, and follows their changes.
class PlayerNamePlate final : public Component {
 public:
  static void Describe(Type<PlayerNamePlate>& type);

 private:
  void Enabling() override;
  void Refresh();

  Ref<Text> _name;
  Ref<Image> _flag;
};

}  // namespace Pelorix
