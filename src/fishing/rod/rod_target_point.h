#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class SpriteRenderer;

// One dot of a rod's aim, coloured by whether it lies over water.
class RodTargetPoint : public Component {
 public:
  static void Describe(Type<RodTargetPoint>& type);

  bool GetTargetHitsWater() const { return _hitsWater; }
  void SetTargetHitsWater(bool value);
  // It pulses while it is shown.
  void SetVisibility(bool value);

 private:
  Ref<SpriteRenderer> _pointImage;
  Color _positiveColor;
  Color _negativeColor;
  bool _hitsWater = false;
};

}  // namespace Pelorix
