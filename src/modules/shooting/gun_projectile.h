#pragma once

#include <functional>

#include "engine/scene/template.h"
#include "modules/shooting/gun_base.h"

namespace Pelorix::Tessels::Shooting {

// A gun that launches bullet objects: copies of its template, or what a callback hands it.
class GunProjectile : public GunBase {
 public:
  using BulletRequestDelegate = std::function<Ref<SceneObject>()>;

  static void Describe(Type<GunProjectile>& type);
  void SetBulletRequestDelegate(BulletRequestDelegate requestBullet) {
    _requestBullet = std::move(requestBullet);
  }

  float BulletDamage = 0;

 protected:
  void Shoot(const Vec3& dir) override;

 private:
  Ref<SceneObject> PlaceBullet(const Vec3& dir) const;

  Template _bulletPrefab;
  BulletRequestDelegate _requestBullet;
};

}  // namespace Pelorix::Tessels::Shooting
