#pragma once

#include "engine/scene/scene_object.h"
#include "recording/library/frame_cursor.h"
#include "recording/library/record_touch.h"

namespace Pelorix::Pendrake {

class GameplayRecordPlayer;

// Shows one recorded finger as a marker on the player's touch canvas, from its first frame on.
class TouchPuppeteer {
 public:
  // The touch must have a frame.
  TouchPuppeteer(RecordTouch touch, const GameplayRecordPlayer& recordPlayer);

  // True when the finger has lifted and the marker is gone.
  bool SetTime(float time, const GameplayRecordPlayer& recordPlayer);
  void DestroyMarker() const;

 private:
  RecordTouch recordTouch;
  Ref<SceneObject> gameObject;
  FrameCursor _cursor;
};

}  // namespace Pelorix::Pendrake
