/*
 * Times shots, groups them into bursts and spreads their bullets. Pulling the trigger or auto fire
 * merely sets _shooting; Frame then decides whether a shot is due, from the pause after a burst,
 * the time since the last shot and the ammo. A shot raises BeforeGunShot, then calls Shoot for
 * each of the spread directions. _burstShotCount and _lastShotFireTime carry the state from one
 * shot to the next.
 */
#include "modules/shooting/gun_base.h"

#include "engine/engine.h"
#include "engine/render/particle_emitter.h"

namespace Pelorix::Tessels::Shooting {
namespace {

// Of the time between shots.
constexpr float kLargestVarianceShare = 0.1f;

}  // namespace

REGISTER_TYPE(GunBase);

void GunBase::Describe(Type<GunBase>& type) {
  type.Field("_2D", &GunBase::_2D)
      .Field("_consumeAmmoByBurst", &GunBase::_consumeAmmoByBurst)
      .Field("_ammoConsumedPerShot", &GunBase::_ammoConsumedPerShot)
      .Field("_ammoCount", &GunBase::_ammoCount)
      .Field("_infiniteAmmo", &GunBase::_infiniteAmmo)
      .Field("_autoFire", &GunBase::_autoFire)
      .Field("_bulletSpawnPoint", &GunBase::_bulletSpawnPoint)
      .Field("_muzzleEffectPosition", &GunBase::_muzzleEffectPosition)
      .Field("_gunTransform", &GunBase::_gunTransform)
      .Optional("_shellParticleSystem", &GunBase::_shellParticleSystem)
      .Field("_hasShells", &GunBase::_hasShells)
      .Field("_invertGun", &GunBase::_invertGun)
      .Field("_fireRate", &GunBase::_fireRate)
      .Field("shotsPerBurst", &GunBase::shotsPerBurst)
      .Field("burstCooldown", &GunBase::burstCooldown)
      .Field("bulletsPerShot", &GunBase::bulletsPerShot)
      .Field("range", &GunBase::range)
      .Field("_maxDeviation", &GunBase::_maxDeviation);
}

void GunBase::Enabling() {
  // An enabled gun starts as if a burst had just ended, so burstCooldown has to pass before its
  // first shot.
  _inBurstCooldown = true;
  _lastShotFireTime = GameTime::SinceSceneLoad();
}

void GunBase::TriggerPull() {
  if (_fireRate > 0) _shooting = true;
}

void GunBase::SetFireRate(float fireRate) {
  _fireRate = fireRate;
  // The pause, measured from the last shot, ends with the burst count at 0, so a new rate cuts
  // short the burst in progress.
  if (fireRate > 0) _inBurstCooldown = true;
}

void GunBase::ConsumeAmmo(int amount) {
  if (!_infiniteAmmo) _ammoCount = std::max(_ammoCount - amount, 0);
}

void GunBase::Frame() {
  if (_autoFire) _shooting = true;
  if (_fireRate <= 0) return;
  // Keeps a burst going after _shooting is cleared. With three shots to a burst, this holds after
  // the first and the second.
  const bool midBurst = _burstShotCount >= 1 && _burstShotCount < shotsPerBurst;
  const float sinceLastShot = GameTime::SinceSceneLoad() - _lastShotFireTime;
  if (IsPausing(sinceLastShot) || !(midBurst || _shooting)) return;
  if (sinceLastShot < CooldownBetweenShots() + shotVariance) return;
  // Paying by burst takes _ammoConsumedPerShot once, before the first shot. With too little ammo
  // the burst does not begin, and the check is repeated while the gun is asked to shoot.
  if (_consumeAmmoByBurst && _burstShotCount == 0) {
    if (!HasEnoughAmmo()) return;
    ConsumeAmmo(_ammoConsumedPerShot);
  }

  const float longestVariance = CooldownBetweenShots() * kLargestVarianceShare;
  BeforeGunShot.Raise();
  ++_burstShotCount;
  for (const Vec3& direction : GetBulletDirections(GetGunDir())) Shoot(direction);
  // Drawn once per shot and kept until the next, as a new draw in each frame would favour short
  // waits. A cooldown of 0.5 gets up to 0.05 added.
  shotVariance = Random::Range(0.0f, longestVariance);
}

// Does more than answer: when the pause is over it sets _burstShotCount to 0, by which Frame
// recognises a new burst. With a burstCooldown of 0 that happens at once.
bool GunBase::IsPausing(float sinceLastShot) {
  if (!_inBurstCooldown && _burstShotCount < shotsPerBurst) return false;
  _inBurstCooldown = sinceLastShot < burstCooldown;
  if (!_inBurstCooldown) _burstShotCount = 0;
  return _inBurstCooldown;
}

Vec3 GunBase::GetGunDir() const {
  const Vec3 direction = _2D ? _gunTransform->Right() : _gunTransform->Forward();
  return _invertGun ? -direction : direction;
}

std::vector<Vec3> GunBase::GetBulletDirections(const Vec3& gunDir) const {
  // The offsets are added to the gun's direction before it is normalised, so _maxDeviation is no
  // angle: 0.1 sideways on a unit vector turns it by about 5.7 degrees. In 2D, y gets no offset.
  const auto offset = [this] {
    return _maxDeviation == 0 ? 0 : Random::Range(-_maxDeviation, _maxDeviation);
  };
  std::vector<Vec3> directions;
  for (int i = 0; i < bulletsPerShot; ++i) {
    directions.push_back(Normalized(gunDir + Vec3{offset(), _2D ? 0 : offset(), offset()}));
  }
  return directions;
}

void GunBase::Shoot(const Vec3&) {
  // Frame measures the next wait from this time. Since this runs once per bullet, a shot of five
  // bullets also emits five shells.
  _lastShotFireTime = GameTime::SinceSceneLoad();
  if (_hasShells) _shellParticleSystem->Emit(1);
}

void GunBase::OnGunShot(const Vec3& dir, const Ref<BulletBase>& bullet) const {
  GunShot.Raise(_bulletSpawnPoint, _muzzleEffectPosition, dir, bullet);
}

}  // namespace Pelorix::Tessels::Shooting
