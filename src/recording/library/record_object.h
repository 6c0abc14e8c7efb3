#pragma once

#include <optional>
#include <vector>

#include "recording/library/record_frame.h"

namespace Pelorix::Pendrake {

class IRecordObjectInfo;

// How far a frame may lie from the line between its neighbours and still be dropped.
struct PruningThresholds {
  float allowedLerpDistanceSq = 0;
  float allowedLerpScaleDifferenceSq = 0;
  float allowedLerpRotationAngle = 0;  // Degrees.
};

// The frames of one object, and the records of the children that it had when it was first seen.
class RecordObject final : public ISerializable {
 public:
  RecordObject() = default;
  RecordObject(SceneObject& target, std::optional<std::string> prefabName);
  // An empty name, two flags and two counts.
  static constexpr size_t kLeastBytes = 11;

  void Sample(float elapsedTime, const PruningThresholds& recordingSettings);
  // Puts the recorded object at a frame, the index being held to those there are.
  void SetFrame(int frameIndex) const;
  // The time of the latest frame here or below.
  float Time() const;

  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  std::string objectTypeName;
  // Only a top-level object has one.
  std::optional<std::string> objectPrefabName;
  Shared<IRecordObjectInfo> objectInfo;
  std::vector<RecordFrame> transforms;
  std::vector<Shared<RecordObject>> children;

 private:
  Ref<SceneObject> targetObject;
  bool objectDestroyed = false;
};

}  // namespace Pelorix::Pendrake
