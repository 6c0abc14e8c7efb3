#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Scroller;

// Slides a tiled image sideways with a scroller. Distant layers slide less, which gives a backdrop depth.
class ScrollParallax final : public Component {
 public:
  static void Describe(Type<ScrollParallax>& type);

 private:
  void LateFrame() override;

  Ref<Image> _image;
  Ref<Scroller> _scroller;
  float _tilesPerItem = 0;
  // It drifts by itself, too.
  float _tilesPerSecond = 0;
  float _drift = 0;
};

}  // namespace Pelorix
