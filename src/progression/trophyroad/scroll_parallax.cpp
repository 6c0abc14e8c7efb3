/*
 * Sets the image's tile offset every late frame from the scroller's position plus a steady drift.
 */
#include "progression/trophyroad/scroll_parallax.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/scroller.h"

namespace Pelorix {

REGISTER_TYPE(ScrollParallax);

void ScrollParallax::Describe(Type<ScrollParallax>& type) {
  type.Field("_image", &ScrollParallax::_image)
      .Field("_scroller", &ScrollParallax::_scroller)
      .Field("_tilesPerItem", &ScrollParallax::_tilesPerItem)
      .Field("_tilesPerSecond", &ScrollParallax::_tilesPerSecond);
}

void ScrollParallax::LateFrame() {
  // Wrapping at one whole tile keeps the number small, so it loses no precision over time: 0.75 +
  // 0.5 becomes 0.25.
  _drift = std::fmod(_drift + _tilesPerSecond * GameTime::RealDelta(), 1.0f);
  _image->SetTileOffset({_drift + _scroller->Position() * _tilesPerItem, 0});
}

}  // namespace Pelorix
