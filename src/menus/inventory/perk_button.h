#pragma once

#include "engine/core/shared.h"
#include "menus/inventory/perk_item.h"

namespace Pelorix {

class Button;
class Sprite;

// A perk on the rods page. It can be tapped once it is unlocked.
class PerkButton final : public PerkItem {
 public:
  static inline Event<Ref<PerkButton>> OnPerkButtonClicked;

  static void Describe(Type<PerkButton>& type);

  void OnClick() { OnPerkButtonClicked.Raise(this); }

 private:
  void ShowState(bool unlocked) override;
  std::string ValueText(const PerkItemLevelInfo& entry, float value) const override;
  void SetColors(bool unlocked);

  Ref<Button> _button;
  // One picture for every locked perk, instead of each one's own.
  bool _showLockedSprite = false;
  Shared<Sprite> _lockedSprite;
  Color _colorLockedName = kBlack;
  Color _colorLockedDescription = kBlack;
  Color _colorUnlockedName = kWhite;
  Color _colorUnlockedDescription = kWhite;
};

}  // namespace Pelorix
