#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {
class ParticleEmitter;
}

namespace Pelorix::Tessels::Shooting {

class BulletBase;

// Fires in bursts while its trigger is held or auto-fire is on. A burst that has begun is finished, and a gun
// that has just been enabled starts with the pause that follows one.
class GunBase : public Component {
 public:
  static void Describe(Type<GunBase>& type);

  void TriggerPull();
  void TriggerRelease() { _shooting = false; }
  // Switching it off leaves the trigger held.
  void AutoFire(bool autoFire) { _autoFire = autoFire; }
  bool IsAutoFiring() const { return _autoFire; }
  // Shots a minute; 0 or less silences the gun.
  void SetFireRate(float fireRate);

  // Ammunition only matters with `_consumeAmmoByBurst`.
  bool HasEnoughAmmo() const { return _infiniteAmmo || _ammoCount >= _ammoConsumedPerShot; }
  void ConsumeAmmo(int amount);
  void LoadMoreAmmo(int amount) { _ammoCount += amount; }
  int GetAmmoCount() const { return _ammoCount; }
  void SetAmmoCount(int count) { _ammoCount = count; }
  bool HasInfiniteAmmo() const { return _infiniteAmmo; }
  void SetInfiniteAmmo() { _infiniteAmmo = true; }

  Vec3 BulletSpawnPoint() const { return _bulletSpawnPoint->Position(); }
  Vec3 GetGunDir() const;
  std::vector<Vec3> GetBulletDirections(const Vec3& gunDir) const;
  // One bullet, whatever the rate, the burst or the ammunition.
  void ShootOnceNoQuestionsAsked(const Vec3& dir) { Shoot(dir); }

  // Once for each volley, before its bullets.
  Event<> BeforeGunShot;
  // For each bullet: the spawn point, the muzzle, the direction, and the bullet if it is an object.
  Event<Ref<SceneObject>, Ref<SceneObject>, Vec3, Ref<BulletBase>> GunShot;

  int shotsPerBurst = 1;
  float burstCooldown = 2;  // Seconds from a burst's last shot.
  int bulletsPerShot = 1;
  float range = 0;

 protected:
  void Enabling() override;
  // An override calls this one first.
  virtual void Shoot(const Vec3& dir);
  void OnGunShot(const Vec3& dir, const Ref<BulletBase>& bullet) const;

 private:
  void Frame() final;
  // Begins and ends the pause between bursts.
  bool IsPausing(float sinceLastShot);
  float CooldownBetweenShots() const { return 60 / _fireRate; }

  // Flat: the gun points along its right axis and spreads along the ground only.
  bool _2D = false;
  bool _consumeAmmoByBurst = false;
  int _ammoConsumedPerShot = 1;
  bool _infiniteAmmo = false;
  bool _autoFire = false;
  Ref<SceneObject> _bulletSpawnPoint;
  Ref<SceneObject> _muzzleEffectPosition;
  Ref<SceneObject> _gunTransform;
  Ref<ParticleEmitter> _shellParticleSystem;
  bool _hasShells = false;
  bool _invertGun = false;
  float _fireRate = 60;
  float _maxDeviation = 0;

  bool _shooting = false;
  float _lastShotFireTime = 0;
  int _burstShotCount = 0;
  int _ammoCount = 0;
  bool _inBurstCooldown = false;
  float shotVariance = 0;
};

}  // namespace Pelorix::Tessels::Shooting
