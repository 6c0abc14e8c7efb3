/*
 * Takes an object's pose as a frame, blends two frames, moves frames to and from a stream and puts
 * them back on an object. A position of infinity is the sign for a destroyed object, and it is
 * tested before any blending or loading.
 */
#include "recording/library/record_frame.h"

#include "recording/library/stream_lists.h"

namespace Pelorix::Pendrake {
namespace {

void WriteVector(ISerializer& serializer, const Vec3& vector) {
  for (const float axis : {vector.x, vector.y, vector.z}) serializer.Write(axis);
}

Vec3 ReadVector(IDeserializer& deserializer) {
  // The braces matter: they fix evaluation from left to right, while plain function arguments
  // could be read in any order and swap the axes.
  return {deserializer.ReadFloat(), deserializer.ReadFloat(), deserializer.ReadFloat()};
}

}  // namespace

float ShareOfInterval(float start, float end, float time) {
  // From 2 to 4, time 3 gives 0.5. Equal ends would leave a zero length to divide by.
  return start == end ? 1 : InverseLerp(start, end, time);
}

RecordFrame RecordFrame::Of(const Ref<SceneObject>& object, float elapsedTime) {
  RecordFrame frame;
  frame.elapsedTime = elapsedTime;
  // The default position is infinity, so a frame returned here is one that MarksDestroyed
  // recognises.
  if (!object) return frame;
  frame.position = object->Position();
  frame.rotation = object->Rotation();
  frame.localScale = object->LocalScale();
  return frame;
}

RecordFrame RecordFrame::Between(const RecordFrame& start, const RecordFrame& end, float lerpPosition) {
  RecordFrame frame;
  frame.position = Lerp(start.position, end.position, lerpPosition);
  frame.rotation = Nlerp(start.rotation, end.rotation, lerpPosition);
  frame.localScale = Lerp(start.localScale, end.localScale, lerpPosition);
  return frame;
}

bool RecordFrame::MarksDestroyed() const { return glm::any(glm::equal(position, Vec3(kInfinity))); }

bool RecordFrame::IsFinite() const {
  const float values[] = {elapsedTime, position.x, position.y,   position.z,   rotation.x,  rotation.y,
                          rotation.z,  rotation.w, localScale.x, localScale.y, localScale.z};
  return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

void RecordFrame::Serialize(ISerializer& serializer) const {
  serializer.Write(elapsedTime);
  WriteVector(serializer, position);
  // The rotation travels as three angles, not four quaternion parts, which keeps the frame at the
  // ten floats that kLeastBytes counts.
  WriteVector(serializer, ToEuler(rotation));
  WriteVector(serializer, localScale);
}

void RecordFrame::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, "RecordFrame wrong version");
  elapsedTime = deserializer.ReadFloat();
  position = ReadVector(deserializer);
  rotation = FromEuler(ReadVector(deserializer));
  localScale = ReadVector(deserializer);
}

bool LoadFrame(SceneObject& object, const RecordFrame& frame) {
  if (frame.MarksDestroyed()) return false;
  // True, because the object still exists even though its pose is not changed.
  if (!frame.IsFinite()) return true;
  object.SetPosition(frame.position);
  object.SetRotation(frame.rotation);
  object.SetLocalScale(frame.localScale);
  return true;
}

bool LerpFrame(SceneObject& object, const RecordFrame& start, const RecordFrame& end, float lerpPosition) {
  // Tested before the blend, since infinity times a share of 0 is not a number and would hide the
  // mark.
  if (start.MarksDestroyed() || end.MarksDestroyed()) return false;
  return LoadFrame(object, RecordFrame::Between(start, end, lerpPosition));
}

}  // namespace Pelorix::Pendrake
