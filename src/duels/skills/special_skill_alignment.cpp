/*
 * Moves the skill buttons' container to the position set for one player or for two, and spaces its
 * buttons to match. The press areas are only kept here, for others to read and apply.
 */
#include "duels/skills/special_skill_alignment.h"

#include "engine/engine.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

REGISTER_TYPE(SpecialSkillAlignment);

void SpecialSkillAlignment::Describe(Type<SpecialSkillAlignment>& type) {
  using Self = SpecialSkillAlignment;
  type.Field("_singleplayerAlignment", &Self::_singleplayerAlignment)
      .Field("_multiplayerAlignment", &Self::_multiplayerAlignment)
      .Field("_singleplayerSpacing", &Self::_singleplayerSpacing)
      .Field("_multiplayerSpacing", &Self::_multiplayerSpacing)
      .Field("_singleplayerButtonPressArea", &Self::_singleplayerButtonPressArea)
      .Field("_multiplayerButtonPressArea", &Self::_multiplayerButtonPressArea);
}

void SpecialSkillAlignment::SetAlignment(bool isMultiplayer) const {
  UiRect::Of(Owner()).SetAnchoredPosition(isMultiplayer ? _multiplayerAlignment : _singleplayerAlignment);
  // The list layout is optional: without one on this object, only the position changes.
  if (const Ref<ListLayout> layout = Owner().Get<ListLayout>()) {
    layout->SetSpacing(isMultiplayer ? _multiplayerSpacing : _singleplayerSpacing);
  }
}

}  // namespace Pelorix
