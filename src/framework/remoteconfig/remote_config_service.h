#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/reflect/value.h"
#include "engine/scene/routine.h"

namespace Pelorix {

// The values that can change without a new build. Those of content/remote/*.yaml are bundled with the game; a
// server, where one is set, is asked with GET <address>?userId=…&environment=… and answers with one JSON
// object whose members replace or add to them.
class RemoteConfigService {
 public:
  enum class Origin { Bundled, Remote };

  RemoteConfigService();

  // Ends by raising FetchCompleted: at once without a server, and with the bundled values when the server
  // fails.
  Routine Fetch(std::string server, std::string userId, std::string environment);

  // A map, in the order of the configuration.
  const Value& Values() const { return _values; }

  Event<Origin> FetchCompleted;

 private:
  // False, with nothing changed, when the answer is no JSON object.
  bool TakeAnswer(const std::string& body);

  Value _values = Value::Map();
};

}  // namespace Pelorix
