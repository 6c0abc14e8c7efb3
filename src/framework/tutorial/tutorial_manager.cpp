/*
 * Loads the saved tutorial stage once the save manager is ready, then saves and announces each
 * real change of it.
 */
#include "framework/tutorial/tutorial_manager.h"

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {

REGISTER_TYPE(TutorialManager);

void TutorialDataObject::Describe(Type<TutorialDataObject>& type) {
  type.Field("TutorialStage", &TutorialDataObject::TutorialStage);
}

void TutorialManager::SetTutorialStage(TutorialStepIds step, const std::string& from,
                                       const std::string& fromId) {
  // The new stage is stored before the save and the event, so the file and any listener that asks
  // see it. Setting the present stage again does neither.
  const TutorialStepIds oldStage = std::exchange(_tutorialDataObject->TutorialStage, step);
  if (step == oldStage) return;
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
  OnTutorialChanged.Raise(step, oldStage, from, fromId);
}

Routine TutorialManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager>();
  _tutorialDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<TutorialDataObject>(TESSEL_SAVE_FILE_NAME);
  SetDefaults();
  EndInitialization();
}

// In memory only: the file keeps None until the first advance.
void TutorialManager::SetDefaults() {
  // None is -1 and Step0 is 0, so None is raised to Step0 while a saved Step5 stays.
  if (GetTutorialStage() < TutorialStepIds::Step0)
    _tutorialDataObject->TutorialStage = TutorialStepIds::Step0;
}

TutorialStepIds CurrentTutorialStage() { return TutorialManager::Instance()->GetTutorialStage(); }

}  // namespace Pelorix
