#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/common/object_pool.h"

namespace Pelorix::Tessels::Shooting {

class BulletBase;
class GunBase;

// Up to seven guns on a barrel that turns to a target within its sector. A game's turret finds that target in
// UpdateClosestTarget. Any gun may be missing.
class QuarrowStyleTurretBase : public Component {
 public:
  static void Describe(Type<QuarrowStyleTurretBase>& type);

  // A gun that is added after the first frame shows no flash.
  void AddGun(const Ref<GunBase>& gun);
  static void ToggleGun(const Ref<GunBase>& gun, bool value);
  void ToggleAutofire(bool value) const;
  // 1, 2 or 3; anything else changes nothing.
  void SetForwardBarrelCount(int barrels) const;
  // On each side. One means the second pair.
  void SetDiagonalBarrelCount(int barrels) const;

  void SetRange(float range) const;
  void SetFireRate(float fireRate) const;
  void LoadMoreAmmo(int amount) const;
  // These three are the first gun's answers. Infinite ammunition counts as -1.
  float GetRange() const;
  bool HasEnoughAmmo() const;
  int GetAmmoCount() const;

  // True while it has a target.
  bool IsFiring() const { return static_cast<bool>(_currentTarget); }
  float GetAutoAimAngle() const { return _autoAimAngle; }
  // A cheap likeness of an angle: 45 reaches about 41 degrees to each side, 180 the sides, 360 all round.
  bool IsTargetInAimSector(const Vec3& targetPosition) const;

 protected:
  void FirstFrame() override;
  void FixedStep() override;
  virtual void UpdateClosestTarget() {}
  virtual void OnGunShot(const Ref<SceneObject>& bulletSpawn, const Ref<SceneObject>& muzzleEffectSpawn,
                         const Vec3& shootingDir, const Ref<BulletBase>& bullet);
  // Collects those of the seven below that are set.
  void GunReferencesAdded();
  bool CanAimAt(const Vec3& position) const;

  Ref<GunBase> GunForwardMiddle;
  Ref<GunBase> GunForwardLeft;
  Ref<GunBase> GunForwardRight;
  Ref<GunBase> GunDiagonalRight1;
  Ref<GunBase> GunDiagonalRight2;
  Ref<GunBase> GunDiagonalLeft1;
  Ref<GunBase> GunDiagonalLeft2;
  std::vector<Ref<GunBase>> _allGuns;
  Ref<SceneObject> _currentTarget;

 private:
  Routine PeriodicallyCheckForClosestEnemy();
  void AimAtClosestOpponent();

  // It has to switch itself off when it is over.
  Template _muzzleEffectPrefab;
  Ref<SceneObject> _barrel;
  // The barrel's rest, and the middle of the sector.
  Ref<SceneObject> _forwardReference;
  bool _autoAim = false;
  bool _snapAutoAim = false;
  float _autoAimSpeed = 3;
  float _autoAimAngle = 45;
  bool _autoFire = false;
  float _checkForClosestTargetInterval = 0.2f;
  Vec3 _aimOffset{0};
  ObjectPool _muzzleEffectPool;
  int64_t _previousMuzzleFlashFrame = -1;
};

}  // namespace Pelorix::Tessels::Shooting
