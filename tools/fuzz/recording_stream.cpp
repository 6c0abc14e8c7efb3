/*
 * Deserializes arbitrary bytes and, if they yield a recording, reads its time; an EngineError
 * counts as a normal refusal, while other exceptions escape to the fuzzer.
 */
#include "recording/library/deserializer.h"
#include "recording/library/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Pelorix;
  Log::SetPrintedLevel(LogLevel::Fault);
  try {
    const auto read =
        Pendrake::Deserializer::DeserializeFromBytes({reinterpret_cast<const char*>(data), size});
    if (const auto recording = read.As<Pendrake::Recording>()) recording->Time();
  } catch (const EngineError&) {
    // The data ended within the first type name.
  }
  return 0;
}
