/*
 * Hands a group's fade and touch blocking to the context of the UI walk, and finds out by climbing
 * the parents whether a control may act.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/type.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {

REGISTER_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::_alpha)
      .Field("interactable", &CanvasGroup::_interactable)
      .Field("blocksTouches", &CanvasGroup::_blocksTouches)
      .Action("SetAlpha", &CanvasGroup::SetAlpha)
      .Action("SetInteractable", &CanvasGroup::SetInteractable);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  for (const SceneObject* above = &object; above; above = above->RawParent()) {
    Ref<CanvasGroup> group = above->Get<CanvasGroup>();
    // One enabled group that is not interactable is enough, however far up; a disabled one has no
    // say.
    if (group && group->IsEnabled() && !group->_interactable) return false;
  }
  return true;
}

void CanvasGroup::Affect(UiContext& context) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
  context.style.alpha *= _alpha;
  context.groupsBlockTouches &= _blocksTouches;
}

}  // namespace Pelorix
