/*
 * Hands the view list a sphere round its object, center and radius packed in one Vec4; a later one
 * replaces it.
 */
#include "engine/render/kept_in_sight.h"

#include "engine/engine.h"
#include "engine/render/view_list.h"

namespace Pelorix {

REGISTER_TYPE(KeptInSight);

void KeptInSight::Describe(Type<KeptInSight>& type) {
  type.Field("center", &KeptInSight::_center).Field("radius", &KeptInSight::_radius);
}

void KeptInSight::Collect(ViewList& list) { list.inSight = Vec4(Owner().Position() + _center, _radius); }

}  // namespace Pelorix
