/*
 * Connects a turret to ray guns: it hands its own typed gun references to the base class, then
 * routes the guns' hits and misses to two virtual methods. Wake has to fill the gun list before
 * FirstFrame, which subscribes by walking through it. For each bullet, OnGunShot comes before the
 * hits or the miss of that bullet.
 */
#include "modules/shooting/quarrow_style_turret_hitscan.h"

#include "engine/reflect/type.h"
#include "engine/render/particle_emitter.h"
#include "modules/shooting/gun_hit_scan.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(QuarrowStyleTurretHitscan);

void QuarrowStyleTurretHitscan::Describe(Type<QuarrowStyleTurretHitscan>& type) {
  using Self = QuarrowStyleTurretHitscan;
  type.Base<QuarrowStyleTurretBase>()
      .Optional("_bulletTrail", &Self::_bulletTrail)
      .Optional("_gunForwardMiddle", &Self::_gunForwardMiddle)
      .Optional("_gunForwardLeft", &Self::_gunForwardLeft)
      .Optional("_gunForwardRight", &Self::_gunForwardRight)
      .Optional("_gunDiagonalRight1", &Self::_gunDiagonalRight1)
      .Optional("_gunDiagonalRight2", &Self::_gunDiagonalRight2)
      .Optional("_gunDiagonalLeft1", &Self::_gunDiagonalLeft1)
      .Optional("_gunDiagonalLeft2", &Self::_gunDiagonalLeft2);
}

void QuarrowStyleTurretHitscan::Wake() {
  GunForwardMiddle = _gunForwardMiddle;
  GunForwardLeft = _gunForwardLeft;
  GunForwardRight = _gunForwardRight;
  GunDiagonalRight1 = _gunDiagonalRight1;
  GunDiagonalRight2 = _gunDiagonalRight2;
  GunDiagonalLeft1 = _gunDiagonalLeft1;
  GunDiagonalLeft2 = _gunDiagonalLeft2;
  // Comes after the assignments, since it collects just the references that are set by now.
  GunReferencesAdded();
}

void QuarrowStyleTurretHitscan::FirstFrame() {
  QuarrowStyleTurretBase::FirstFrame();
  for (const auto& mounted : _allGuns) {
    // AddGun takes any kind of gun, so the list can hold some without these two events. They keep
    // the flash and the trail but report no hits.
    const auto gun = mounted.As<GunHitScan>();
    if (!gun) continue;
    Listen(gun->GunHitSomething, &QuarrowStyleTurretHitscan::GunHitSomething);
    Listen(gun->GunMissed, &QuarrowStyleTurretHitscan::GunMissed);
  }
}

void QuarrowStyleTurretHitscan::OnGunShot(const Ref<SceneObject>& bulletSpawn,
                                          const Ref<SceneObject>& muzzleEffectSpawn, const Vec3& shootingDir,
                                          const Ref<BulletBase>& bullet) {
  // The base limits the flash to one a frame; the trail below is played for each bullet.
  QuarrowStyleTurretBase::OnGunShot(bulletSpawn, muzzleEffectSpawn, shootingDir, bullet);
  if (_bulletTrail) _bulletTrail->Play();
}

bool QuarrowStyleTurretHitscan::IsPenetratingGun() const {
  // The forward middle gun speaks for the whole turret. Without one the answer is false, even if
  // another gun penetrates.
  return _gunForwardMiddle && _gunForwardMiddle->IsPenetrating();
}

}  // namespace Pelorix::Tessels::Shooting
