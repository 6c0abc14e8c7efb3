#pragma once

#include "engine/physics/physics.h"
#include "modules/shooting/gun_base.h"

namespace Pelorix::Tessels::Shooting {

// A gun that hits at once, along a ray.
class GunHitScan : public GunBase {
 public:
  static void Describe(Type<GunHitScan>& type);
  bool IsPenetrating() const { return _penetrate; }

  // For each object hit, with the shot's direction.
  Event<RayHit, Vec3> GunHitSomething;
  // With the ray's end, when it met nothing at all.
  Event<Vec3> GunMissed;

 protected:
  void Shoot(const Vec3& dir) override;

 private:
  LayerMask _layersToHit;
  // These stop a penetrating ray, unreported. They must be among the layers to hit.
  LayerMask _nonPenetrableLayers;
  bool _penetrate = false;
};

}  // namespace Pelorix::Tessels::Shooting
