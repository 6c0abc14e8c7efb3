#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {
class Image;
class Sprite;
}  // namespace Pelorix

namespace Pelorix::Tessels::MergeQuests {

// The picture of one item in a quest's row.
class QuestItemIcon : public Component {
 public:
  static void Describe(Type<QuestItemIcon>& type);

  void SetImage(const Shared<Sprite>& sprite);

 private:
  Ref<Image> _itemIcon;
};

}  // namespace Pelorix::Tessels::MergeQuests
