#pragma once

#include "engine/core/log.h"

namespace Pelorix::Tessels {

// Thrown by an operation of an interface that a class does not support.
class NotImplemented : public EngineError {
 public:
  explicit NotImplemented(const std::string& operation) : EngineError(operation + " is not implemented") {}
};

}  // namespace Pelorix::Tessels
