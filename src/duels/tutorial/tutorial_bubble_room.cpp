/*
 * Each frame this checks whether the current stage is among the listed ones, and has the page
 * changed only when the answer differs from the last.
 */
#include "duels/tutorial/tutorial_bubble_room.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/widgets/page_room.h"

namespace Pelorix {

REGISTER_TYPE(TutorialBubbleRoom);

void TutorialBubbleRoom::Describe(Type<TutorialBubbleRoom>& type) {
  type.Field("_steps", &TutorialBubbleRoom::_steps)
      .Optional("_room", &TutorialBubbleRoom::_room)
      .Optional("_endHigher", &TutorialBubbleRoom::_endHigher)
      .Optional("_stepAside", &TutorialBubbleRoom::_stepAside);
}

void TutorialBubbleRoom::Frame() {
  MakeRoom(TutorialManager::IsInitialized() && std::ranges::count(_steps, CurrentTutorialStage()) > 0);
}

void TutorialBubbleRoom::MakeRoom(bool room) {
  // Frame asks every time, so this lets through alternating calls only, beginning with one that
  // makes room.
  if (room == _roomMade) return;
  _roomMade = room;
  MakeRoomOnAPage(room, _room, _endHigher, _stepAside);
}

}  // namespace Pelorix
