#pragma once

#include "engine/core/log.h"

namespace Pelorix {

// Logs any one printable value.
class PXDebug {
 public:
  static void Log(const auto& message) { Pelorix::Log::Info("{}", message); }
  static void LogWarning(const auto& message) { Pelorix::Log::Warning("{}", message); }
  static void LogError(const auto& message) { Pelorix::Log::Error("{}", message); }
};

}  // namespace Pelorix
