#pragma once

#include "engine/scene/template.h"
#include "recording/library/frame_cursor.h"
#include "recording/library/record_object.h"

namespace Pelorix::Pendrake {

class GameplayRecordPlayer;

// Moves one object through its recorded frames.
class ReplayObjectPuppeteer {
 public:
  // A top-level object, which is made from its template when its time comes.
  ReplayObjectPuppeteer(Shared<const RecordObject> record, Template original);
  // A part of such an object.
  ReplayObjectPuppeteer(Shared<const RecordObject> record, Ref<SceneObject> object);

  // True when it has nothing more to show.
  bool SetTime(float time, GameplayRecordPlayer& recordPlayer);

 private:
  bool Begin(float time, GameplayRecordPlayer& recordPlayer);
  void BindChildren(float time, GameplayRecordPlayer& recordPlayer) const;
  bool UpdateState(float time);

  Shared<const RecordObject> recordObject;
  Template prefab;
  Ref<SceneObject> gameObject;
  FrameCursor _cursor;
  PuppeteerState state = PuppeteerState::NotInstantiated;
};

}  // namespace Pelorix::Pendrake
