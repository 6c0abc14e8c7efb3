#pragma once

#include <string>

#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

// The place of a source of installs that is not connected.
class FacebookManager : public GenericManager<FacebookManager> {
 public:
  static std::string UASource() { return "Unknown"; }
};

}  // namespace Pelorix
