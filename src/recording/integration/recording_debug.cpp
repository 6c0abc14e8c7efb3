#include "recording/integration/recording_debug.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "recording/integration/recording_manager.h"
#include "recording/library/gameplay_recorder.h"

namespace Pelorix {

REGISTER_TYPE(RecordingDebug);

void RecordingDebug::Describe(Type<RecordingDebug>& type) {
  type.Field("StartRecording", &RecordingDebug::StartRecording)
      .Field("EndRecording", &RecordingDebug::EndRecording)
      .Field("ReplayLatest", &RecordingDebug::ReplayLatest)
      .Action("OnClickStartRecording", &RecordingDebug::OnClickStartRecording)
      .Action("OnClickEndRecording", &RecordingDebug::OnClickEndRecording)
      .Action("OnClickReplayLatest", &RecordingDebug::OnClickReplayLatest);
}

void RecordingDebug::Enabling() { EndRecording->SetInteractable(false); }

void RecordingDebug::Frame() {
  if (!managerFound) return;
  // The manager goes with its scene, and this panel stays.
  const bool replaying = _manager && _manager->IsReplaying();
  const bool recording = _manager && _manager->State() == Pendrake::RecorderState::Recording;
  StartRecording->SetInteractable(!replaying && !recording);
  ReplayLatest->SetInteractable(!replaying && !recording);
  EndRecording->SetInteractable(!replaying && recording);
}

bool RecordingDebug::FindManager() {
  if (!_manager) _manager = Scenes::Find<RecordingManager>();
  if (_manager) managerFound = true;
  return static_cast<bool>(_manager);
}

void RecordingDebug::OnClickStartRecording() {
  if (FindManager()) _manager->StartRecording();
}

void RecordingDebug::OnClickEndRecording() {
  if (FindManager()) _manager->StopRecording();
}

void RecordingDebug::OnClickReplayLatest() {
  if (FindManager()) _manager->PlaybackLatestReplay();
}

}  // namespace Pelorix
