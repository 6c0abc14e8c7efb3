/*
 * Holds an object's wishes for the layout above it, and reports a change to that layout.
 */
#include "engine/ui/layout_hint.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LayoutHint);

void LayoutHint::Describe(Type<LayoutHint>& type) {
  type.Field("ignore", &LayoutHint::_ignore).Field("grow", &LayoutHint::_grow);
}

const LayoutHint* LayoutHint::On(const SceneObject& object) {
  const LayoutHint* hint = object.Get<LayoutHint>().Get();
  // A disabled hint counts as none, so callers use their defaults.
  return hint && hint->IsEnabled() ? hint : nullptr;
}

void LayoutHint::SetIgnored(bool ignore) {
  _ignore = ignore;
  LayoutChanged();
}

}  // namespace Pelorix
