#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

namespace Pendrake {
class GameplayRecorder;
}

// Notes in a running recording that the menu was opened or closed. Bind it to those buttons.
class RecrodingEventManager : public Component {
 public:
  static void Describe(Type<RecrodingEventManager>& type);

  void OnClickOpenMenu();
  void OnClickCloseMenu();

 private:
  void RecordMenuButton();

  Ref<Pendrake::GameplayRecorder> _recorder;
};

}  // namespace Pelorix
