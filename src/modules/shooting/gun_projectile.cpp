/*
 * Gets a bullet object for each shot, hands it the gun's damage and range, and launches it.
 * GunShot is raised between the two, so a listener sees a bullet that is set up but not yet
 * launched.
 */
#include "modules/shooting/gun_projectile.h"

#include "engine/reflect/type.h"
#include "modules/shooting/bullet_base.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(GunProjectile);

void GunProjectile::Describe(Type<GunProjectile>& type) {
  type.Base<GunBase>()
      .Optional("_bulletPrefab", &GunProjectile::_bulletPrefab)
      .Field("BulletDamage", &GunProjectile::BulletDamage);
}

void GunProjectile::Shoot(const Vec3& dir) {
  GunBase::Shoot(dir);
  const Ref<BulletBase> bullet = PlaceBullet(dir)->Get<BulletBase>();
  if (!bullet) return Log::Error("Bullets need to have a BulletBase component");
  bullet->Damage = BulletDamage;
  bullet->Range = range;
  OnGunShot(dir, bullet);
  bullet->Launch(dir);
}

Ref<SceneObject> GunProjectile::PlaceBullet(const Vec3& dir) const {
  // A callback, once set, replaces the template altogether. What it returns is moved to the spawn
  // point and turned to the shot.
  if (!_requestBullet) return Instantiate(_bulletPrefab, BulletSpawnPoint(), kNoRotation);
  const Ref<SceneObject> bullet = _requestBullet();
  bullet->SetPosition(BulletSpawnPoint());
  bullet->SetRotation(FromToRotation(kForward, dir));
  return bullet;
}

}  // namespace Pelorix::Tessels::Shooting
