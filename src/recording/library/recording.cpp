/*
 * Gathers samples of scene objects into one recording and defines the body of its stream. Objects
 * are added first, and each RecordFrame then samples them all with the shared thresholds.
 * Serialize and Deserialize have to name the same parts in the same order, because the stream has
 * no field names.
 */
#include "recording/library/recording.h"

#include "recording/library/recording_info.h"
#include "recording/library/stream_lists.h"

namespace Pelorix::Pendrake {
namespace {

// Constructing this registers the name, without which a Recording can be neither written nor read
// as a full object.
const SerializableType kType = SerializableType::Of<Recording>("Pendrake.Recording");

}  // namespace

void Recording::AddObjectToBeRecorded(SceneObject& object, const std::string& prefabName) {
  recordObjects.emplace_back(object, prefabName);
}

void Recording::RecordFrame(float elapsedTime) {
  for (RecordObject& object : recordObjects) object.Sample(elapsedTime, thresholds);
}

// The latest time of any object, or 0 without objects; events and touches do not lengthen it.
float Recording::Time() const {
  float time = 0;
  for (const RecordObject& object : recordObjects) time = std::max(time, object.Time());
  return time;
}

void Recording::Serialize(ISerializer& serializer) const {
  serializer.Write(screenWidth);
  serializer.Write(screenHeight);
  WriteBodies(serializer, recordObjects);
  // Events go out as full objects, each with its type name and version, while objects and touches
  // share one version per list.
  WriteObjects(serializer, recordEvents);
  WriteBodies(serializer, recordTouches);
  WriteOptional(serializer, recordingInfo);
}

void Recording::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, fmt::format("Recording wrong version: {}", version));
  screenWidth = deserializer.ReadFloat();
  screenHeight = deserializer.ReadFloat();
  // The list readers append, so this expects a recording whose lists are still empty.
  ReadBodies(deserializer, recordObjects);
  ReadObjects(deserializer, recordEvents);
  ReadBodies(deserializer, recordTouches);
  recordingInfo = ReadOptional<IRecordingInfo>(deserializer);
}

}  // namespace Pelorix::Pendrake
