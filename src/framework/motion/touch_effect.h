#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

// Leaves one copy of an effect where its object first appears.
class TouchEffect : public Component {
 public:
  static void Describe(Type<TouchEffect>& type);

  Template Effect;

 private:
  void FirstFrame() override;
};

}  // namespace Pelorix
