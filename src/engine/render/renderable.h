#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

struct ViewList;

// A component that cameras draw while it is enabled, if they show its object's layer.
class Renderable : public Component {
 public:
  // In the order in which they were enabled.
  static const std::vector<Renderable*>& All();

  // Adds what it looks like this frame. It must not touch GL, nor switch objects on or off.
  virtual void Collect(ViewList& list) = 0;

 protected:
  // An override calls these too.
  void Enabling() override;
  void Disabling() override;
};

}  // namespace Pelorix
