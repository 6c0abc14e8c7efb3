/*
 * Builds one finger's path as timed positions, thins it as it grows, and moves it to and from the
 * stream. AddFrame looks only at the last two kept frames, so frames have to come in time order.
 * Reading appends to the list and takes version 1 alone.
 */
#include "recording/library/record_touch.h"

#include "recording/library/stream_lists.h"

namespace Pelorix::Pendrake {

void TouchFrame::Serialize(ISerializer& serializer) const {
  for (const float number : {elapsedTime, position.x, position.y}) serializer.Write(number);
}

void TouchFrame::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, fmt::format("TouchFrame wrong version: {}", version));
  elapsedTime = deserializer.ReadFloat();
  // Braces evaluate the two reads left to right, so x comes before y as written; parentheses would
  // leave the order open.
  position = Vec2{deserializer.ReadFloat(), deserializer.ReadFloat()};
}

void RecordTouch::AddFrame(float elapsedTime, const Vec2& position, float allowedTouchLerpDistance) {
  if (frames.size() >= 2) {
    const TouchFrame& start = frames.at(frames.size() - 2);
    const TouchFrame& middle = frames.back();
    const float share = InverseLerp(start.elapsedTime, elapsedTime, middle.elapsedTime);
    // Kept frames (0,0) at 0 and (5,1) at 1, then a new (10,0) at 2: share is 0.5, the error
    // (0,-1) and its square 1, so an allowance of 1 drops the middle one.
    const Vec2 error = Lerp(start.position, position, share) - middle.position;
    // Equal times leave no interval to interpolate over, so the middle frame then stays.
    if (start.elapsedTime != elapsedTime && glm::dot(error, error) <= allowedTouchLerpDistance)
      frames.pop_back();
  }
  TouchFrame& frame = frames.emplace_back();
  frame.elapsedTime = elapsedTime;
  frame.position = position;
}

void RecordTouch::Serialize(ISerializer& serializer) const { WriteBodies(serializer, frames); }

void RecordTouch::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, fmt::format("RecordTouch wrong version: {}", version));
  ReadBodies(deserializer, frames);
}

}  // namespace Pelorix::Pendrake
