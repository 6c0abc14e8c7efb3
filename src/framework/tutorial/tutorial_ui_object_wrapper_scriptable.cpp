/*
 * Answers which state a UI element should have at a tutorial stage, from an authored table. The
 * lookup has two levels: the stage selects a row, and the object id selects a state within that
 * row. A miss at either level gives None, so the table needs entries only for the elements that a
 * stage changes.
 */
#include "framework/tutorial/tutorial_ui_object_wrapper_scriptable.h"

#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(TutorialUIObjectWrapperScriptable);

void TutorialUIObjectStateInfo::Describe(Type<TutorialUIObjectStateInfo>& type) {
  type.Field("Id", &TutorialUIObjectStateInfo::Id).Field("State", &TutorialUIObjectStateInfo::State);
}

// The registered names are a mix of "id" here and "Id" in the state entries, so each must be kept
// exactly as it is spelled.
void TutorialUIObjectItem::Describe(Type<TutorialUIObjectItem>& type) {
  type.Field("id", &TutorialUIObjectItem::id)
      .Field("ShowMessage", &TutorialUIObjectItem::ShowMessage)
      .Field("MessageLocalizationKey", &TutorialUIObjectItem::MessageLocalizationKey)
      .Field("CloseMessageAfter", &TutorialUIObjectItem::CloseMessageAfter)
      .Field("OnMessageClosedChangeTutorialStep", &TutorialUIObjectItem::OnMessageClosedChangeTutorialStep)
      .Field("MessageCloseTutorialStep", &TutorialUIObjectItem::MessageCloseTutorialStep)
      .Field("UIObjectStates", &TutorialUIObjectItem::UIObjectStates);
}

TutorialUIObjectState TutorialUIObjectItem::GetUIObjectState(TutorialUIObjectIds objectId) const {
  const TutorialUIObjectStateInfo* info = FindEntry(UIObjectStates, &TutorialUIObjectStateInfo::Id, objectId);
  return info ? info->State : TutorialUIObjectState::None;
}

void TutorialUIObjectWrapperScriptable::Describe(Type<TutorialUIObjectWrapperScriptable>& type) {
  type.Field("TutorialSteps", &TutorialUIObjectWrapperScriptable::TutorialSteps);
}

// The result points into TutorialSteps, so it must not be kept across a change to that vector.
const TutorialUIObjectItem* TutorialUIObjectWrapperScriptable::TryToGetStep(TutorialStepIds stage) const {
  return FindEntry(TutorialSteps, &TutorialUIObjectItem::id, stage);
}

TutorialUIObjectState TutorialUIObjectWrapperScriptable::GetUIObjectState(
    TutorialStepIds stage, TutorialUIObjectIds objectId) const {
  const TutorialUIObjectItem* row = TryToGetStep(stage);
  return row ? row->GetUIObjectState(objectId) : TutorialUIObjectState::None;
}

}  // namespace Pelorix
