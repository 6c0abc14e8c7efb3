#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Text;
struct PerkItemLevelInfo;

// Shows one perk of a rod: its icon, its name, and as much about it as its switches ask for.
class PerkItem : public Component {
 public:
  static void Describe(Type<PerkItem>& type);

  // At the rod's present level.
  void Setup(ItemIds itemId, PerkItemIds perkItemId);
  // An unknown perk changes nothing that is shown.
  void Setup(ItemIds itemId, PerkItemIds perkItemId, int itemLevel, bool itemIsUnlocked);
  PerkItemIds PerkItemId() const { return _perkItemId; }

 protected:
  virtual void ShowState(bool unlocked) { SetupIcon(unlocked); }
  // The value, and the best that a reroll can give.
  virtual std::string ValueText(const PerkItemLevelInfo& entry, float value) const;
  void SetupIcon(bool unlocked);

  Ref<Text> _nameLabel;
  Ref<Text> _descriptionLabel;
  Ref<Image> _icon;
  bool _showItemStatMaxValue = false;

 private:
  // `entry` is null while the perk is locked.
  std::string Description(ItemIds itemId, const PerkItemLevelInfo* entry) const;

  PerkItemIds _perkItemId = PerkItemIds::None;
  // Shows the rerolled value, where there is one.
  bool _useSavedValueOverride = false;
  bool _showDescription = false;
  bool _showItemStatName = false;
  bool _showItemStatValue = false;
};

}  // namespace Pelorix
