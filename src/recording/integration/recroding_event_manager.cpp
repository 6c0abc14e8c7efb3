#include "recording/integration/recroding_event_manager.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "recording/library/gameplay_recorder.h"

namespace Pelorix {

REGISTER_TYPE(RecrodingEventManager);

void RecrodingEventManager::Describe(Type<RecrodingEventManager>& type) {
  type.Optional("_recorder", &RecrodingEventManager::_recorder)
      .Action("OnClickOpenMenu", &RecrodingEventManager::OnClickOpenMenu)
      .Action("OnClickCloseMenu", &RecrodingEventManager::OnClickCloseMenu);
}

void RecrodingEventManager::OnClickOpenMenu() {
  Log::Info("OPEN MENU");
  RecordMenuButton();
}

void RecrodingEventManager::OnClickCloseMenu() {
  Log::Info("CLOSE MENU");
  RecordMenuButton();
}

void RecrodingEventManager::RecordMenuButton() {
  if (!_recorder) _recorder = Scenes::Find<Pendrake::GameplayRecorder>();
  if (!_recorder || _recorder->state() != Pendrake::RecorderState::Recording) return;
  _recorder->RecordCustomEvent(MakeShared<Pendrake::ButtonEvent>("Menu"));
}

}  // namespace Pelorix
