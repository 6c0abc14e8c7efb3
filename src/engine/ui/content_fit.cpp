/*
 * Sets a rectangle's width, height or both to the preferred size of what its object holds, with
 * Arrange applying the very number that SizeOf predicts, since both take it from Fitted.
 */
#include "engine/ui/content_fit.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(ContentFit);

void ContentFit::Describe(Type<ContentFit>& type) {
  type.Field("width", &ContentFit::_width)
      .Field("height", &ContentFit::_height)
      .Field("min", &ContentFit::_min)
      .Field("max", &ContentFit::_max);
}

float ContentFit::SizeOf(const UiRect& rect, int axis) {
  Ref<ContentFit> fit = rect.Owner().Get<ContentFit>();
  float present = rect.Size()[axis];
  return fit && fit->IsEnabled() ? fit->Fitted(axis).value_or(present) : present;
}

void ContentFit::Arrange(int axis) {
  if (std::optional<float> size = Fitted(axis)) Area().SetSize(axis, *size);
}

std::optional<float> ContentFit::Fitted(int axis) const {
  if (!(axis == 0 ? _width : _height)) return std::nullopt;
  float wanted = UiLayout::PreferredSize(Owner(), axis).value_or(0);
  // An object without a preferred size asks for 0 and so ends at the minimum.
  return Clamp(wanted, _min[axis], _max ? (*_max)[axis] : kInfinity);
}

}  // namespace Pelorix
