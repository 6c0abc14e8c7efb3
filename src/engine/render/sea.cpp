/*
 * Registers Sea and describes the fields of its colors, which Collect hands to each view list as a
 * whole.
 */
#include "engine/render/sea.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(Sea);

void SeaColors::Describe(Type<SeaColors>& type) {
  type.Field("shallow", &SeaColors::shallow)
      .Field("middle", &SeaColors::middle)
      .Field("deep", &SeaColors::deep)
      .Field("foam", &SeaColors::foam);
}

void Sea::Describe(Type<Sea>& type) { type.Field("colors", &Sea::_colors); }

}  // namespace Pelorix
