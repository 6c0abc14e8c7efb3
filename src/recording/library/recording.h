#pragma once

#include <vector>

#include "recording/library/record_event.h"
#include "recording/library/record_object.h"
#include "recording/library/record_touch.h"

namespace Pelorix::Pendrake {

class IRecordingInfo;

// The root of a recording stream. In one that was read, the lists of full objects may have empty entries.
struct Recording final : ISerializable {
  void AddObjectToBeRecorded(SceneObject& object, const std::string& prefabName);
  void AddRecordEvent(Shared<RecordEvent> event) { recordEvents.push_back(std::move(event)); }
  // Samples every object.
  void RecordFrame(float elapsedTime);
  // Its length in seconds.
  float Time() const;

  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  std::vector<RecordObject> recordObjects;
  std::vector<Shared<RecordEvent>> recordEvents;
  std::vector<RecordTouch> recordTouches;
  Shared<IRecordingInfo> recordingInfo;
  float screenWidth = 0;
  float screenHeight = 0;
  // Not in the stream.
  PruningThresholds thresholds;
};

}  // namespace Pelorix::Pendrake
