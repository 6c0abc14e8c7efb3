/*
 * Keeps a tree of records that mirrors an object and its children. Sample walks down the tree and
 * drops a stored frame when its two neighbours predict it closely enough, so steady motion costs
 * few frames. Serialize and Deserialize walk the same tree and must agree on the order of the
 * fields.
 */
#include "recording/library/record_object.h"

#include "recording/library/recording_info.h"
#include "recording/library/stream_lists.h"

namespace Pelorix::Pendrake {
namespace {

const SerializableType kType = SerializableType::Of<RecordObject>("Pendrake.RecordObject");

float SquaredDistance(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b); }

bool CanInterpolate(const RecordFrame& start, const RecordFrame& middle, const RecordFrame& end,
                    const PruningThresholds& limits) {
  // Frames at one moment span no interval to blend over, so the middle one is kept.
  if (start.elapsedTime == end.elapsedTime) return false;
  const RecordFrame guess = RecordFrame::Between(
      start, end, ShareOfInterval(start.elapsedTime, end.elapsedTime, middle.elapsedTime));
  // With a limit of 0.01, stored as 0.0001, a middle frame 0.005 away gives 0.000025 and may be
  // dropped.
  return SquaredDistance(guess.position, middle.position) <= limits.allowedLerpDistanceSq &&
         AngleBetween(guess.rotation, middle.rotation) <= limits.allowedLerpRotationAngle &&
         SquaredDistance(guess.localScale, middle.localScale) <= limits.allowedLerpScaleDifferenceSq;
}

}  // namespace

RecordObject::RecordObject(SceneObject& target, std::optional<std::string> prefabName)
    : objectTypeName(target.Name()), objectPrefabName(std::move(prefabName)), targetObject(target) {
  if (const auto provider = target.Get<IRecordObjectInfoProvider>())
    objectInfo = provider->GetRecordObjectInfo();
  for (const auto& child : target.Children())
    children.push_back(MakeShared<RecordObject>(*child, std::nullopt));
}

void RecordObject::Sample(float elapsedTime, const PruningThresholds& recordingSettings) {
  // A destroyed object gets one last frame that marks it, and later calls add nothing to it or its
  // children.
  if (objectDestroyed) return;
  objectDestroyed = !targetObject;
  const RecordFrame frame = RecordFrame::Of(targetObject, elapsedTime);
  // The last stored frame is the middle one under test. With x at 0, 1 and 2 for times 0, 1 and 2,
  // the frame at 1 goes when that at 2 arrives. A destroyed mark is never blended, so the last
  // real pose stays.
  if (!objectDestroyed && transforms.size() >= 2 &&
      CanInterpolate(transforms.at(transforms.size() - 2), transforms.back(), frame, recordingSettings)) {
    transforms.pop_back();
  }
  transforms.push_back(frame);
  for (const auto& child : children) child->Sample(elapsedTime, recordingSettings);
}

void RecordObject::SetFrame(int frameIndex) const {
  // Needs at least one frame and a live target, which a record read from a stream does not have.
  // With five frames, index 9 becomes 4 and -1 becomes 0.
  LoadFrame(*targetObject, transforms.at(Clamp(frameIndex, 0, Count(transforms) - 1)));
}

float RecordObject::Time() const {
  float time = transforms.empty() ? 0 : transforms.back().elapsedTime;
  for (const auto& child : children) {
    // A child may hold a later frame than its parent: 4 here and 5 below give 5.
    if (child) time = std::max(time, child->Time());
  }
  return time;
}

void RecordObject::Serialize(ISerializer& serializer) const {
  serializer.Write(objectTypeName);
  // The flag tells the reader whether a name follows, which keeps a missing name apart from an
  // empty one.
  serializer.Write(objectPrefabName.has_value());
  if (objectPrefabName) serializer.Write(*objectPrefabName);
  WriteOptional(serializer, objectInfo);
  WriteBodies(serializer, transforms);
  WriteObjects(serializer, children);
}

void RecordObject::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, "RecordObject wrong version");
  objectTypeName = deserializer.ReadString();
  if (deserializer.ReadBool()) objectPrefabName = deserializer.ReadString();
  objectInfo = ReadOptional<IRecordObjectInfo>(deserializer);
  ReadBodies(deserializer, transforms);
  // A frame that is no number cannot be shown, unless it only says that the object is gone: the object goes
  // straight from the frame before to the one after.
  std::erase_if(transforms,
                [](const RecordFrame& frame) { return !frame.IsFinite() && !frame.MarksDestroyed(); });
  ReadObjects(deserializer, children);
}

}  // namespace Pelorix::Pendrake
