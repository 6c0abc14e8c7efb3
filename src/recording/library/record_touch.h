#pragma once

#include <vector>

#include "engine/core/math.h"
#include "recording/library/serializable.h"

namespace Pelorix::Pendrake {

struct TouchFrame final : ISerializable {
  // Three floats.
  static constexpr size_t kLeastBytes = 12;

  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  float elapsedTime = 0;
  // Pixels from the bottom left.
  Vec2 position{0};
};

// One finger, from when it comes down until it lifts.
struct RecordTouch final : ISerializable {
  // Drops the frame before when its squared distance from the line to this one is within the allowance.
  void AddFrame(float elapsedTime, const Vec2& position, float allowedTouchLerpDistance);

  // The count of its frames.
  static constexpr size_t kLeastBytes = 4;

  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  std::vector<TouchFrame> frames;
};

}  // namespace Pelorix::Pendrake
