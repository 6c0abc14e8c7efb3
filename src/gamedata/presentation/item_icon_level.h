#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Sprite;

// The row of stars that shows an item's level.
class ItemIconLevel : public Component {
 public:
  static void Describe(Type<ItemIconLevel>& type);

  void SetLevel(int level, int maxLevel);

 private:
  std::vector<Ref<Image>> _stars;
  Shared<Sprite> _starDisabled;
  Shared<Sprite> _starEnabled;
  bool _showEmptyStars = false;
};

}  // namespace Pelorix
