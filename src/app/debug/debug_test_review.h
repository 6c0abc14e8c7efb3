#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Asks for a store review.
class DebugTestReview : public Component {
 public:
  static void Describe(Type<DebugTestReview>& type);

  void OnClick() const;
};

}  // namespace Pelorix
