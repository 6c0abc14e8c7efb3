/*
 * Lays one flat, tinted soft disc in the world's horizontal plane for each object, into the shadow
 * batch of the view being collected. A dropped patch first moves down to the surface, and the
 * culling test uses that final height.
 */
#include "engine/render/contact_shadow.h"

#include "engine/engine.h"
#include "engine/render/still_world.h"
#include "engine/render/view_list.h"
#include "engine/ui/atlas.h"

namespace Pelorix {
namespace {

constexpr Color kShade = Color::Hex(0x2A2350);
constexpr float kFadeHeight = 9;
// Sliding the patch towards the eye keeps its place in the picture, and keeps it out of a slope.
constexpr float kSlideTowardsEye = 0.5f;

}  // namespace

REGISTER_TYPE(ContactShadow);

void ContactShadow::Describe(Type<ContactShadow>& type) {
  type.Field("radius", &ContactShadow::_radius)
      .Field("opacity", &ContactShadow::_opacity)
      .Field("dropped", &ContactShadow::_dropped);
}

void ContactShadow::Collect(ViewList& list) {
  Vec3 center = Owner().Position();
  float opacity = _opacity;
  if (_dropped) {
    const float ground = StillWorld::Get().SurfaceHeight(center);
    // Fades in proportion to height: 3 units up leaves two thirds, so an opacity of 0.3 becomes
    // 0.2.
    opacity *= InverseLerp(kFadeHeight, 0, center.y - ground);
    center.y = ground;
  }
  // A mirrored object has a negative scale, hence the absolute value.
  const float radius = _radius * std::abs(Owner().WorldScale().x);
  if (!list.view.Sees({center - radius, center + radius})) return;
  center += Normalized(list.view.eye - center) * kSlideTowardsEye;
  list.shadows.Add(center, kRight * radius, kForward * radius, EffectBatch::SoftDisc(),
                   kShade.WithAlpha(opacity));
}

}  // namespace Pelorix
