#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class RecordingManager;

// The debug view's three buttons for recording by hand. They do nothing where no scene has a
// RecordingManager.
class RecordingDebug : public Component {
 public:
  static void Describe(Type<RecordingDebug>& type);

  void OnClickStartRecording();
  void OnClickEndRecording();
  void OnClickReplayLatest();

 private:
  void Enabling() override;
  void Frame() override;
  bool FindManager();

  Ref<Button> StartRecording;
  Ref<Button> EndRecording;
  Ref<Button> ReplayLatest;
  Ref<RecordingManager> _manager;
  bool managerFound = false;
};

}  // namespace Pelorix
