/*
 * Holds the tutorial's steps as content, finds them by stage and checks them for authoring
 * mistakes. Check reports a step without a next stage, and asks RunsForever whether the chain that
 * starts at a step ever comes to rest. That walk uses TryToGetStep, the same lookup that the
 * running tutorial uses.
 */
#include "framework/tutorial/tutorial_config_scriptable.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/menu_ids.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(TutorialConfigScriptable);

void TutorialStep::Describe(Type<TutorialStep>& type) {
  type.Field("id", &TutorialStep::id)
      .Field("nextStepId", &TutorialStep::nextStepId)
      .Field("action", &TutorialStep::action)
      .Field("ctaMenu", &TutorialStep::ctaMenu)
      .Field("hasPopup", &TutorialStep::hasPopup);
}

void TrophyRoadHighlight::Describe(Type<TrophyRoadHighlight>& type) {
  type.Field("stepId", &TrophyRoadHighlight::stepId)
      .Field("nextStepId", &TrophyRoadHighlight::nextStepId)
      .Field("trophyStepId", &TrophyRoadHighlight::trophyStepId)
      .Field("stepInfo", &TrophyRoadHighlight::stepInfo);
}

void TutorialConfigScriptable::Describe(Type<TutorialConfigScriptable>& type) {
  type.Field("GameplayTutorialStep", &TutorialConfigScriptable::GameplayTutorialStep)
      .Field("InventoryTutorialStartStep", &TutorialConfigScriptable::InventoryTutorialStartStep)
      .Field("InventoryHighlightItem", &TutorialConfigScriptable::InventoryHighlightItem)
      .Field("TrophyRoadHighlights", &TutorialConfigScriptable::TrophyRoadHighlights)
      .Field("TutorialSteps", &TutorialConfigScriptable::TutorialSteps);
}

void TutorialConfigScriptable::Check(ContentCheck& check) const {
  for (const TutorialStep& step : TutorialSteps) {
    if (step.nextStepId == TutorialStepIds::None)
      check.Problem(fmt::format("{} leads to no stage", EnumName(step.id)));
    // A step that merely leads into a cycle is reported too, not only those inside it.
    if (RunsForever(step)) check.Problem(fmt::format("the steps from {} on form a cycle", EnumName(step.id)));
  }
}

const TutorialStep* TutorialConfigScriptable::TryToGetStep(TutorialStepIds id) const {
  return FindEntry(TutorialSteps, &TutorialStep::id, id);
}

// Steps without a popup follow each other at once.
bool TutorialConfigScriptable::RunsForever(const TutorialStep& first) const {
  const TutorialStep* step = &first;
  // Without a repeat a chain has at most as many steps as the list, so one more visit proves a
  // cycle. If A and B lead to each other, the loop visits A, B and A again, then returns true.
  for (size_t taken = 0; taken <= TutorialSteps.size(); ++taken) {
    // The chain rests at a stage without a step, at a popup, which waits for its click, or at a
    // step that names itself as the next.
    if (!step || step->hasPopup || step->nextStepId == step->id) return false;
    step = TryToGetStep(step->nextStepId);
  }
  return true;
}

}  // namespace Pelorix
