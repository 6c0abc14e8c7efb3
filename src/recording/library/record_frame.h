#pragma once

#include "engine/scene/scene_object.h"
#include "recording/library/serializable.h"

namespace Pelorix::Pendrake {

// How far `time` lies from `start` to `end`, in 0..1; the end when the two are one moment.
float ShareOfInterval(float start, float end, float time);

// One sample of an object: its world pose and local scale.
struct RecordFrame final : ISerializable {
  // An object that is gone gives the frame that says so.
  static RecordFrame Of(const Ref<SceneObject>& object, float elapsedTime);
  static RecordFrame Between(const RecordFrame& start, const RecordFrame& end, float lerpPosition);
  // Ten floats.
  static constexpr size_t kLeastBytes = 40;

  bool MarksDestroyed() const;
  // Its time, position, rotation and scale are all finite.
  bool IsFinite() const;
  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  Vec3 position{kInfinity};
  Quat rotation{0, 0, 0, 0};
  Vec3 localScale{0};
  float elapsedTime = 0;
};

// These put an object where frames say; false, with the object left alone, when they say that it is gone.
// Where frames far out of measure overflow between them, the object keeps the pose it has.
bool LoadFrame(SceneObject& object, const RecordFrame& frame);
bool LerpFrame(SceneObject& object, const RecordFrame& start, const RecordFrame& end, float lerpPosition);

}  // namespace Pelorix::Pendrake
