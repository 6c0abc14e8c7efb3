#pragma once

#include "engine/scene/component.h"
#include "recording/library/serializable.h"

// Extra data that a game may attach to a recording or to a recorded object.
namespace Pelorix::Pendrake {

class IRecordingInfo : public ISerializable {
 public:
  virtual void RecordingLoaded(SceneObject& player) = 0;
};

class IRecordObjectInfo : public ISerializable {
 public:
  virtual void ObjectInstantiated(SceneObject& instance) = 0;
};

// On the recorder's object; asked when a recording starts.
class IRecordingInfoProvider : public Component {
 public:
  virtual Shared<IRecordingInfo> GetRecordingInfo() = 0;
};

// On a recorded object; asked when that is first seen.
class IRecordObjectInfoProvider : public Component {
 public:
  virtual Shared<IRecordObjectInfo> GetRecordObjectInfo() = 0;
};

}  // namespace Pelorix::Pendrake
