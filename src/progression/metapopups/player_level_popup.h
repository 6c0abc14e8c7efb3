#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Shows the player's level.
class PlayerLevelPopup : public Component {
 public:
  static void Describe(Type<PlayerLevelPopup>& type);

 private:
  void FirstFrame() override;

  Ref<Text> _playerLevelText;
};

}  // namespace Pelorix
