#pragma once

#include <string>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "framework/notifications/notification_sender.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

struct TutorialDataObject {
  static void Describe(Type<TutorialDataObject>& type);

  TutorialStepIds TutorialStage = TutorialStepIds::None;
};

// Keeps the stage of the opening tutorial and announces its changes. The screens and the gameplay move it on.
class TutorialManager final : public GenericManager<TutorialManager>, public INotificationSender {
 public:
  static constexpr char TESSEL_SAVE_FILE_NAME[] = "TesselTutorialDataObject";
  // The source tag, for both `from` and `fromId`, of nearly every advance.
  static constexpr char kDefaultSource[] = "debug";

  // The new stage, the old one, `from` and `fromId`; after the save. A listener may change the stage again,
  // so one that needs the present stage asks for it.
  static inline Event<TutorialStepIds, TutorialStepIds, std::string, std::string> OnTutorialChanged;

  TutorialStepIds GetTutorialStage() const { return _tutorialDataObject->TutorialStage; }
  // It may go backwards, or skip stages.
  void SetTutorialStage(TutorialStepIds step, const std::string& from = kDefaultSource,
                        const std::string& fromId = kDefaultSource);
  bool IsTutorialCompleted() const { return GetTutorialStage() >= GetLastTutorialStep(); }
  TutorialStepIds GetLastTutorialStep() const { return TutorialStepIds::Step29; }

 private:
  Routine InitializeManager() override;
  void SetDefaults();

  Shared<TutorialDataObject> _tutorialDataObject;
};

// Short for TutorialManager::Instance()->GetTutorialStage().
TutorialStepIds CurrentTutorialStage();

}  // namespace Pelorix
