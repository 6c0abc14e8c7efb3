#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Draws a new set of daily quests.
class DebugResetProgress : public Component {
 public:
  static void Describe(Type<DebugResetProgress>& type);

  void OnClick() const;
};

}  // namespace Pelorix
