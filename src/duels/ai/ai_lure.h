#pragma once

#include "fishing/rod/lure_base.h"

namespace Pelorix {

// The lure of one of the computer's fishers. It flies through the other fishers.
class AILure : public LureBase {
 public:
  using LureBase::Vanish;

 private:
  bool IgnoresContactWith(const SceneObject& other) const override;
  void LandedInWater() override;
};

}  // namespace Pelorix
