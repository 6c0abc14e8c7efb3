/*
 * All four buttons end in SetStage, which hands a stage to the TutorialManager under the debug
 * source. Increase and decrease work it out from the present stage, while complete and reset take
 * a fixed end.
 */
#include "app/debug/debug_tutorial.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {
namespace {

void SetStage(TutorialStepIds stage) {
  TutorialManager::Instance()->SetTutorialStage(stage, kDebugSource, kDebugSource);
}

// Steps by the enum's number, so from number 3 a step of -1 gives 2. This needs the stages to be
// numbered without gaps.
void MoveBy(int steps) {
  SetStage(static_cast<TutorialStepIds>(static_cast<int>(CurrentTutorialStage()) + steps));
}

}  // namespace

REGISTER_TYPE(DebugTutorial);

void DebugTutorial::Describe(Type<DebugTutorial>& type) {
  type.Action("OnClickIncrease", &DebugTutorial::OnClickIncrease)
      .Action("OnClickDecrease", &DebugTutorial::OnClickDecrease)
      .Action("OnClickComplete", &DebugTutorial::OnClickComplete)
      .Action("OnClickReset", &DebugTutorial::OnClickReset);
}

void DebugTutorial::OnClickIncrease() const { MoveBy(1); }

void DebugTutorial::OnClickDecrease() const { MoveBy(-1); }

void DebugTutorial::OnClickComplete() const { SetStage(TutorialManager::Instance()->GetLastTutorialStep()); }

void DebugTutorial::OnClickReset() const { SetStage(TutorialStepIds::Step0); }

}  // namespace Pelorix
