#pragma once

#include "recording/library/serializable.h"

namespace Pelorix::Pendrake {

// Something that happened in the game, and when.
struct RecordEvent final : ISerializable {
  RecordEvent() = default;
  RecordEvent(Shared<ISerializable> eventData, float eventTime)
      : eventData(std::move(eventData)), eventTime(eventTime) {}

  void Serialize(ISerializer& serializer) const override;
  void Deserialize(IDeserializer& deserializer, int version) override;

  Shared<ISerializable> eventData;
  float eventTime = 0;
};

// The payload of an event that says which button was pressed.
class ButtonEvent final : public ISerializable {
 public:
  explicit ButtonEvent(std::string buttonPressed = "") : _buttonPressed(std::move(buttonPressed)) {}

  const std::string& ButtonPressed() const { return _buttonPressed; }
  void Serialize(ISerializer& serializer) const override { serializer.Write(_buttonPressed); }
  void Deserialize(IDeserializer& deserializer, int version) override;

 private:
  std::string _buttonPressed;
};

}  // namespace Pelorix::Pendrake
