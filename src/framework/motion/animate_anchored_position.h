#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace Pelorix {

// Sways a piece of UI along a curve, over and over and on real time: a pointing hand, a bobbing arrow.
class AnimateAnchoredPosition : public Component {
 public:
  static void Describe(Type<AnimateAnchoredPosition>& type);

 private:
  void Wake() override;
  void Enabling() override;
  void Frame() override;

  // Cycles a second.
  float _speed = 0;
  float _amplitude = 0;
  Curve _curve;
  bool _moveVertically = false;
  bool _moveHorizontally = false;

  Vec2 _originalAnchoredPos{0};
  double _startTime = 0;
};

}  // namespace Pelorix
