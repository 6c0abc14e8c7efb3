#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class FishingLineRenderer;

// Shows the equipped rod in the player's hand, or a random one in a fisher's, and ties the line to its tip.
class RodHolder : public Component {
 public:
  static void Describe(Type<RodHolder>& type);

  // A rod without a model of its own looks like the first.
  void SetCurrentRod(ItemIds itemId);
  void RandomizeRod();

 private:
  void Enabling() override;
  void FirstFrame() override;
  void OnItemEquipped(ItemTypes itemType, ItemIds itemId, ItemEquipSlot itemEquipSlot);

  bool _isPlayerCharacter = false;
  // From Item1 on. The last child of each is its tip.
  std::vector<Template> _listOfRods;
  Ref<FishingLineRenderer> _fishingLineRenderer;
};

}  // namespace Pelorix
