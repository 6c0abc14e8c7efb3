#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/routine.h"

namespace Pelorix::Pendrake {

// What the recording server is told of a recording before it gets the stream.
struct RecordingMetadata {
  std::string ToJson() const;

  std::string game;
  float time = 0;
  OrderedMap<std::string, float> numberValues;
  OrderedMap<std::string, std::string> stringValues;
  std::vector<std::string> tags;
};

// Posts the metadata, and puts the stream under the id that the server answers with. Failures are only
// logged.
Routine RecordingUploadExchange(std::string server, RecordingMetadata metadata, std::string stream);

}  // namespace Pelorix::Pendrake
