/*
 * Carries the tutorial from stage to stage. FollowTutorial waits for the managers, listens for
 * stage changes and then feeds in the current stage itself, so that a restarted game takes up the
 * step it stopped at. A change looks up the configured step, waits while rewards are showing or
 * the menus are not ready, and ends in DoTutorial. That performs the step's action and moves to
 * its next stage, either at once or at the click on the popup.
 */
#include "framework/tutorial/tutorial_base.h"

#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_opener.h"
#include "framework/tutorial/basic_tutorial_popup.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

void Advance(const TutorialStep& step) { TutorialManager::Instance()->SetTutorialStage(step.nextStepId); }

}  // namespace

void TutorialBase::Describe(Type<TutorialBase>& type) {
  type.Field("_tutorialPopup", &TutorialBase::_tutorialPopup);
}

void TutorialBase::DoTutorial(const TutorialStep& step, TutorialStepIds lastStep) {
  const TutorialStepInfo* info =
      step.hasPopup ? Config<TutorialWrapperScriptable>()->TryGetStepInfo(step.id) : nullptr;
  // A step that asks for a popup but has no info in TutorialWrapperScriptable is run like one
  // without a popup.
  if (!info) {
    DoPopupAction(step);
    return Advance(step);
  }
  // Equal stages mean a restart at this step. A popup that is shown only once is then passed over,
  // and the step's action with it.
  if (lastStep == step.id && info->showOnlyOnce) return Advance(step);

  const Ref<Popup> popup =
      _tutorialPopup->OpenPopup(info->landscapePopup, info->portraitPopup, info->stackable, false);
  // The popup can outlive the scene that opened it.
  auto onClick = [runner = Ref<TutorialBase>(this), step] {
    // The stage moves on even when the runner is gone; only the action needs it. The step is
    // captured as a copy, since the click comes long after this call.
    Advance(step);
    if (runner) runner->DoPopupAction(step);
  };
  popup->Owner().Get<BasicTutorialPopup>()->Setup(info->popupTitle, info->popupDescription, onClick);
}

Routine TutorialBase::FollowTutorial() {
  co_await UntilInitialized<TutorialManager, GameWrapper>();
  co_await Until(&PopupManager::Initialized);
  ListenWhileEnabled(TutorialManager::OnTutorialChanged, &TutorialBase::ListenToTutorialChange);
  // The same stage goes in as current and old, which DoTutorial takes as the sign of a restart.
  ListenToTutorialChange(CurrentTutorialStage(), CurrentTutorialStage(), "Tutorial", "Restart");
}

void TutorialBase::ListenToTutorialChange(TutorialStepIds currentStage, TutorialStepIds oldStage,
                                          const std::string& /*from*/, const std::string& /*fromId*/) {
  const TutorialStep* step = Config<TutorialConfigScriptable>()->TryToGetStep(currentStage);
  if (!step) return;
  if (RewardPopup::ShowingRewards) {
    Start(WaitForPopupsToBeClosedFully(*step, oldStage));
  } else if (AreMenusInitialized()) {
    DoTutorial(*step, oldStage);
  } else {
    Start(WaitForMenusToInit(*step, oldStage));
  }
}

Routine TutorialBase::WaitForPopupsToBeClosedFully(TutorialStep step, TutorialStepIds oldStage) {
  while (RewardPopup::ShowingRewards) co_await NextFrame();
  // The stage may have changed during the wait, and a step that is no longer current is dropped.
  if (CurrentTutorialStage() == step.id) DoTutorial(step, oldStage);
}

Routine TutorialBase::WaitForMenusToInit(TutorialStep step, TutorialStepIds oldStage) {
  while (!AreMenusInitialized()) co_await NextFrame();
  if (CurrentTutorialStage() == step.id) DoTutorial(step, oldStage);
}

}  // namespace Pelorix
