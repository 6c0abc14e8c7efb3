#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// The bag with its count, which throbs while it is full. It must not sit on or under the bag, which it hides.
class InGameInventory : public Component {
 public:
  static void Describe(Type<InGameInventory>& type);

 private:
  void Enabling() override;

  void OnFishInventoryChanged();
  void SetDuelActive(bool active);

  Ref<SceneObject> _fishBag;
  Ref<Text> _currentFishesText;
  Color _warningColor;

  bool _duelActive = false;
};

}  // namespace Pelorix
