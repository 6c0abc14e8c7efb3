/*
 * Registers the table of tutorial popups and finds the popup record of a stage by its id.
 */
#include "framework/tutorial/tutorial_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(TutorialWrapperScriptable);

void TutorialStepInfo::Describe(Type<TutorialStepInfo>& type) {
  // Only the two popup templates are registered as optional; the other fields use the plain form.
  type.Field("id", &TutorialStepInfo::id)
      .Field("popupTitle", &TutorialStepInfo::popupTitle)
      .Field("popupDescription", &TutorialStepInfo::popupDescription)
      .Optional("portraitPopup", &TutorialStepInfo::portraitPopup)
      .Optional("landscapePopup", &TutorialStepInfo::landscapePopup)
      .Field("stackable", &TutorialStepInfo::stackable)
      .Field("showOnlyOnce", &TutorialStepInfo::showOnlyOnce);
}

void TutorialWrapperScriptable::Describe(Type<TutorialWrapperScriptable>& type) {
  type.Field("items", &TutorialWrapperScriptable::items);
}

// The result points into items and is lost if that vector is changed or reallocated.
const TutorialStepInfo* TutorialWrapperScriptable::TryGetStepInfo(TutorialStepIds id) const {
  return FindEntry(items, &TutorialStepInfo::id, id);
}

}  // namespace Pelorix
