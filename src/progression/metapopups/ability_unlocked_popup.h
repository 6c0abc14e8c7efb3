#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Text;

// Shows what an item can do, in a picture and a sentence.
class AbilityUnlockedPopup : public Component {
 public:
  static void Describe(Type<AbilityUnlockedPopup>& type);

  Task<> Setup(ItemIds itemId);

 private:
  Ref<Image> _abilityImage;
  Ref<Text> _description;
};

}  // namespace Pelorix
