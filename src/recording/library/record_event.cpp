/*
 * Stores an event as its time followed by its payload, a nested object of its own type, and a
 * button event as a single string. Each Deserialize must read in the order that its Serialize
 * writes.
 */
#include "recording/library/record_event.h"

#include "recording/library/stream_lists.h"

namespace Pelorix::Pendrake {
namespace {

const SerializableType kRecordEventType = SerializableType::Of<RecordEvent>("Pendrake.RecordEvent");
const SerializableType kButtonEventType = SerializableType::Of<ButtonEvent>("ButtonEvent");

}  // namespace

void RecordEvent::Serialize(ISerializer& serializer) const {
  serializer.Write(eventTime);
  // The payload must not be null here; RecordCustomEvent turns null away.
  serializer.Write(*eventData);
}

void RecordEvent::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, fmt::format("RecordEvent wrong version: {}", version));
  eventTime = deserializer.ReadFloat();
  eventData = deserializer.ReadObject();
}

void ButtonEvent::Deserialize(IDeserializer& deserializer, int version) {
  RequireVersionOne(version, fmt::format("ButtonEvent wrong version: {}", version));
  _buttonPressed = deserializer.ReadString();
}

}  // namespace Pelorix::Pendrake
