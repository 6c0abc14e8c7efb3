#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Steps through the tutorial's stages, without regard to their ends.
class DebugTutorial : public Component {
 public:
  static void Describe(Type<DebugTutorial>& type);

  void OnClickIncrease() const;
  void OnClickDecrease() const;
  void OnClickComplete() const;
  void OnClickReset() const;
};

}  // namespace Pelorix
