#pragma once

#include <optional>

#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"

namespace Pelorix {

class PerkItem;
class Text;
class UpgradeButton;

// Sells, for gems, a new draw of a perk's value. It stands beside a Popup.
class PerkUpgradePopup final : public Component {
 public:
  static void Describe(Type<PerkUpgradePopup>& type);

  void Setup(ItemIds itemId, PerkItemIds perkItemId);
  void OnRerollClicked();
  // Does nothing during a reroll.
  void OnCloseClicked();

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override;
  void OnPerkItemStatValueUpdated(ItemIds itemId, PerkItemIds perkItemId, float value, float oldValue);
  void ShowValue(float value);
  Routine RerollTimer();
  void FinishReroll();

  Ref<PerkItem> _perkItem;
  Ref<Text> _bonusValueLabel;
  Ref<UpgradeButton> _rerollButton;
  bool _useSavedValueOverride = false;
  // Cues for content's sounds and sparks.
  Callback<> _onDrawn;
  Callback<> _onRerolled;

  ItemIds _itemId = ItemIds::None;
  PerkItemIds _perkItemId = PerkItemIds::None;
  // Nothing while the perk is locked.
  std::optional<PerkItemLevelInfo> _perkItemLevelInfo;
  float _perkItemLevelInfoValue = 0;
  bool _rerollActive = false;
  float _latestDraw = 0;
};

}  // namespace Pelorix
