#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

class UiRect;

// Scales a picture evenly to its canvas. AutoSelect covers the canvas, and crops what is left over.
class ScaleImageToFillCanvas final : public Component {
 public:
  NESTED_ENUM(FillType, MatchWidth, MatchHeight, AutoSelect);

  static void Describe(Type<ScaleImageToFillCanvas>& type);

  void FillCanvas();

 private:
  void FirstFrame() override;

  float ScaleFor(const Vec2& ratio) const;

  Ref<UiRect> _canvas;
  Ref<UiRect> _image;
  FillType _fillType = FillType::MatchWidth;
  bool _fillOnStart = true;
};

}  // namespace Pelorix
