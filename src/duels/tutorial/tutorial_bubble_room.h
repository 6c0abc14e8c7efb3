#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

class UiRect;

// Makes room on a page for the captain's words during some stages of the tutorial, where the page has none to
// spare: the lists and frames that it names end higher by `_room` UI units, so that the words lie below them,
// and what it names to step aside, such as a hint where they lie over it, is hidden while they speak.
class TutorialBubbleRoom final : public Component {
 public:
  static void Describe(Type<TutorialBubbleRoom>& type);

 private:
  void Enabling() override { Frame(); }
  void Disabling() override { MakeRoom(false); }
  void Frame() override;
  void MakeRoom(bool room);

  std::vector<TutorialStepIds> _steps;
  float _room = 0;
  std::vector<Ref<UiRect>> _endHigher;
  std::vector<Ref<SceneObject>> _stepAside;
  bool _roomMade = false;
};

}  // namespace Pelorix
