#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Writes the version and the bundle code into the text on its object.
class VersionToText : public Component {
 private:
  void FirstFrame() override;
};

}  // namespace Pelorix
