/*
 * Turns one shot into a ray along the given direction and reports the outcome through events,
 * leaving the effect of a hit to whoever listens. GunShot goes out first, then the hits or the
 * miss.
 */
#include "modules/shooting/gun_hit_scan.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(GunHitScan);

void GunHitScan::Describe(Type<GunHitScan>& type) {
  type.Base<GunBase>()
      .Field("_layersToHit", &GunHitScan::_layersToHit)
      .Field("_nonPenetrableLayers", &GunHitScan::_nonPenetrableLayers)
      .Field("_penetrate", &GunHitScan::_penetrate);
}

void GunHitScan::Shoot(const Vec3& dir) {
  GunBase::Shoot(dir);
  OnGunShot(dir, nullptr);
  const Ray ray{BulletSpawnPoint(), dir};
  const std::vector<RayHit> hits = Physics::RaycastAll(ray, range, _layersToHit);
  if (hits.empty()) return GunMissed.Raise(ray.At(range));
  if (!_penetrate) return GunHitSomething.Raise(hits.front(), dir);
  for (const RayHit& hit : hits) {
    // Such a layer ends the whole shot: the hits after it in the list are dropped too, and
    // GunMissed is not raised.
    if (hit.object && _nonPenetrableLayers.Contains(hit.object->Layer())) return;
    GunHitSomething.Raise(hit, dir);
  }
}

}  // namespace Pelorix::Tessels::Shooting
