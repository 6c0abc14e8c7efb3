#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Moves one of today's quests on by a step.
class DebugAddProgress : public Component {
 public:
  static void Describe(Type<DebugAddProgress>& type);

  void OnClick(int idx) const;
};

}  // namespace Pelorix
