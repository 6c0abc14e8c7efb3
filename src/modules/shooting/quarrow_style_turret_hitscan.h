/*
 * Declares a turret whose guns hit along rays, with empty hooks that a derived turret overrides to
 * give hits and misses an effect.
 */
#pragma once

#include "modules/shooting/quarrow_style_turret_base.h"

namespace Pelorix {
class ParticleEmitter;
struct RayHit;
}  // namespace Pelorix

namespace Pelorix::Tessels::Shooting {

class GunHitScan;

// A turret of ray guns. A game's turret answers their hits and misses.
class QuarrowStyleTurretHitscan : public QuarrowStyleTurretBase {
 public:
  static void Describe(Type<QuarrowStyleTurretHitscan>& type);
  bool IsPenetratingGun() const;

 protected:
  void Wake() override;
  void FirstFrame() override;
  void OnGunShot(const Ref<SceneObject>& bulletSpawn, const Ref<SceneObject>& muzzleEffectSpawn,
                 const Vec3& shootingDir, const Ref<BulletBase>& bullet) override;
  // One shot can call this several times when the gun penetrates, and not at all when a blocking
  // layer comes first.
  virtual void GunHitSomething(const RayHit& /*hit*/, const Vec3& /*shootingDir*/) {}
  virtual void GunMissed(const Vec3& /*raycastEndPoint*/) {}

 private:
  Ref<ParticleEmitter> _bulletTrail;
  // These seven are copied to the base class's references in Wake. Changing one later does not
  // change the guns in use.
  Ref<GunHitScan> _gunForwardMiddle;
  Ref<GunHitScan> _gunForwardLeft;
  Ref<GunHitScan> _gunForwardRight;
  Ref<GunHitScan> _gunDiagonalRight1;
  Ref<GunHitScan> _gunDiagonalRight2;
  Ref<GunHitScan> _gunDiagonalLeft1;
  Ref<GunHitScan> _gunDiagonalLeft2;
};

}  // namespace Pelorix::Tessels::Shooting
