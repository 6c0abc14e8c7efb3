#include "framework/cameras/scale_image_to_fill_canvas.h"

#include "engine/reflect/type.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

REGISTER_TYPE(ScaleImageToFillCanvas);

void ScaleImageToFillCanvas::Describe(Type<ScaleImageToFillCanvas>& type) {
  type.Field("_canvas", &ScaleImageToFillCanvas::_canvas)
      .Field("_image", &ScaleImageToFillCanvas::_image)
      .Field("_fillType", &ScaleImageToFillCanvas::_fillType)
      .Field("_fillOnStart", &ScaleImageToFillCanvas::_fillOnStart)
      .Action("FillCanvas", &ScaleImageToFillCanvas::FillCanvas);
}

void ScaleImageToFillCanvas::FillCanvas() {
  _image->Owner().SetLocalScale(Vec3(ScaleFor(_canvas->Size() / _image->Size())));
}

void ScaleImageToFillCanvas::FirstFrame() {
  if (_fillOnStart) FillCanvas();
}

float ScaleImageToFillCanvas::ScaleFor(const Vec2& ratio) const {
  switch (_fillType) {
    case FillType::MatchWidth:
      return ratio.x;
    case FillType::MatchHeight:
      return ratio.y;
    case FillType::AutoSelect:
      return std::max(ratio.x, ratio.y);
  }
  return 1;
}

}  // namespace Pelorix
