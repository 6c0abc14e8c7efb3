/*
 * Ties a button's taps and the colours of its labels to whether the perk is unlocked. PerkItem
 * drives it: Setup there calls ShowState and, for an unlocked perk whose value is shown,
 * ValueText. A tap raises a static event shared by all these buttons, so a listener must look at
 * the reference it receives.
 */
#include "menus/inventory/perk_button.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "gamedata/inventory/perk_item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(PerkButton);

void PerkButton::Describe(Type<PerkButton>& type) {
  type.Base<PerkItem>()
      .Field("_button", &PerkButton::_button)
      .Field("_showLockedSprite", &PerkButton::_showLockedSprite)
      .Optional("_lockedSprite", &PerkButton::_lockedSprite)
      .Field("_colorLockedName", &PerkButton::_colorLockedName)
      .Field("_colorLockedDescription", &PerkButton::_colorLockedDescription)
      .Field("_colorUnlockedName", &PerkButton::_colorUnlockedName)
      .Field("_colorUnlockedDescription", &PerkButton::_colorUnlockedDescription)
      .Action("OnClick", &PerkButton::OnClick);
}

void PerkButton::ShowState(bool unlocked) {
  _button->SetInteractable(unlocked);
  SetColors(unlocked);
  // The common picture needs a locked perk, the switch and a sprite; failing one of them, the
  // perk's own icon for this state is used.
  if (unlocked || !_showLockedSprite || !_lockedSprite) return SetupIcon(unlocked);
  ShowIcon(_icon, _lockedSprite);
}

std::string PerkButton::ValueText(const PerkItemLevelInfo& entry, float value) const {
  return GameWrapper::Instance()->GetItemStatValueString(entry.statId, value, _showItemStatMaxValue);
}

void PerkButton::SetColors(bool unlocked) {
  // Both labels are optional in the base class, and both are used below.
  if (!_nameLabel || !_descriptionLabel) return;
  _nameLabel->SetColor(unlocked ? _colorUnlockedName : _colorLockedName);
  _descriptionLabel->SetColor(unlocked ? _colorUnlockedDescription : _colorLockedDescription);
}

}  // namespace Pelorix
