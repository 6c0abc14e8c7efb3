/*
 * Runs a group of guns as one turret: it passes settings on to all of them, turns the barrel to
 * the current target, and shows a muzzle flash when they fire. A derived class fills the gun list
 * before the first frame, because that is when the turret begins to listen to the guns. From then
 * on a timed routine and the fixed step both ask UpdateClosestTarget for a target, and the fixed
 * step aims at it. Aiming and firing are separate: the guns are set to auto-fire whether or not
 * there is a target.
 */
#include "modules/shooting/quarrow_style_turret_base.h"

#include "engine/engine.h"
#include "modules/shooting/gun_base.h"

namespace Pelorix::Tessels::Shooting {
namespace {

constexpr int kFlashesAtFirst = 3;

}  // namespace

REGISTER_TYPE(QuarrowStyleTurretBase);

void QuarrowStyleTurretBase::Describe(Type<QuarrowStyleTurretBase>& type) {
  using Self = QuarrowStyleTurretBase;
  type.Optional("_muzzleEffectPrefab", &Self::_muzzleEffectPrefab)
      .Field("_barrel", &Self::_barrel)
      .Field("_forwardReference", &Self::_forwardReference)
      .Field("_autoAim", &Self::_autoAim)
      .Field("_snapAutoAim", &Self::_snapAutoAim)
      .Field("_autoAimSpeed", &Self::_autoAimSpeed)
      .Field("_autoAimAngle", &Self::_autoAimAngle)
      .Field("_autoFire", &Self::_autoFire)
      .Field("_checkForClosestTargetInterval", &Self::_checkForClosestTargetInterval)
      .Field("_aimOffset", &Self::_aimOffset);
}

void QuarrowStyleTurretBase::FirstFrame() {
  if (_muzzleEffectPrefab) _muzzleEffectPool.InitializePool(_muzzleEffectPrefab, kFlashesAtFirst, Owner());
  // Covers the guns listed at this moment. Listening comes before auto-fire is switched on below,
  // so that no shot goes unseen.
  for (const auto& gun : _allGuns) Listen(gun->GunShot, &QuarrowStyleTurretBase::OnGunShot);
  if (_autoAim) Start(PeriodicallyCheckForClosestEnemy());
  ToggleAutofire(_autoFire);
}

void QuarrowStyleTurretBase::FixedStep() {
  if (_autoAim) AimAtClosestOpponent();
}

Routine QuarrowStyleTurretBase::PeriodicallyCheckForClosestEnemy() {
  while (true) {
    // Asks again even while a target is held, which lets an override change to a closer one.
    UpdateClosestTarget();
    co_await Seconds(_checkForClosestTargetInterval);
  }
}

void QuarrowStyleTurretBase::AimAtClosestOpponent() {
  // A target that leaves the range or the sector is dropped, and a new one is sought in the same
  // step instead of at the next interval.
  if (_currentTarget && !CanAimAt(_currentTarget->Position())) _currentTarget = nullptr;
  if (!_currentTarget) UpdateClosestTarget();
  // Without a target the barrel goes back to rest in one step, even when _snapAutoAim is off.
  if (!_currentTarget) return _barrel->SetRotation(_forwardReference->Rotation());

  const Vec3 aim = _currentTarget->Position() + _aimOffset - _barrel->Position();
  // The turn from the present forward axis to the aim is applied on top of the present rotation,
  // so the result is a complete rotation that can be set or blended to.
  const Quat wanted = FromToRotation(_barrel->Forward(), aim) * _barrel->Rotation();
  // The blend covers a share of the turn that is left, so the barrel slows as it closes in. With a
  // speed of 3 and a delta of 0.02 it covers 6% each step.
  _barrel->SetRotation(_snapAutoAim ? wanted
                                    : Slerp(_barrel->Rotation(), wanted, GameTime::Delta() * _autoAimSpeed));
}

bool QuarrowStyleTurretBase::CanAimAt(const Vec3& position) const {
  return glm::distance(position, _barrel->Position()) <= GetRange() && IsTargetInAimSector(position);
}

bool QuarrowStyleTurretBase::IsTargetInAimSector(const Vec3& targetPosition) const {
  const float alignment =
      glm::dot(Normalized(targetPosition - Owner().Position()), _forwardReference->Forward());
  // The dot product is 1 straight ahead, 0 at the side and -1 behind, which gives 0, 180 and 360
  // here. An _autoAimAngle of 45 therefore accepts a dot product of 0.75 or more.
  return std::abs(alignment - 1) * 180 <= _autoAimAngle;
}

void QuarrowStyleTurretBase::OnGunShot(const Ref<SceneObject>&, const Ref<SceneObject>& muzzleEffectSpawn,
                                       const Vec3&, const Ref<BulletBase>&) {
  // One flash a frame for the whole turret. When several guns or bullets go off together, the
  // first to report decides where it appears.
  if (!_muzzleEffectPrefab || _previousMuzzleFlashFrame == GameTime::FrameNumber()) return;
  _previousMuzzleFlashFrame = GameTime::FrameNumber();
  const Ref<SceneObject> flash = _muzzleEffectPool.AcquireObject();
  flash->SetPosition(muzzleEffectSpawn->Position());
  flash->SetRotation(muzzleEffectSpawn->Rotation());
}

void QuarrowStyleTurretBase::GunReferencesAdded() {
  // The order matters: the first of these that is set becomes the front of _allGuns, and that gun
  // answers for range and ammunition.
  for (const auto& gun : {GunForwardMiddle, GunForwardRight, GunForwardLeft, GunDiagonalLeft1,
                          GunDiagonalLeft2, GunDiagonalRight1, GunDiagonalRight2}) {
    AddGun(gun);
  }
}

void QuarrowStyleTurretBase::AddGun(const Ref<GunBase>& gun) {
  if (gun) _allGuns.push_back(gun);
}

void QuarrowStyleTurretBase::ToggleGun(const Ref<GunBase>& gun, bool value) {
  if (gun) gun->SetEnabled(value);
}

void QuarrowStyleTurretBase::ToggleAutofire(bool value) const {
  for (const auto& gun : _allGuns) {
    // Auto-fire and the trigger are separate switches, so a held trigger would keep the gun firing
    // if only auto-fire were cleared.
    if (!value) gun->TriggerRelease();
    gun->AutoFire(value);
  }
}

void QuarrowStyleTurretBase::SetForwardBarrelCount(int barrels) const {
  if (barrels < 1 || barrels > 3) return;
  // One barrel is the middle gun, two are the left and right ones, three are all of them.
  ToggleGun(GunForwardMiddle, barrels != 2);
  ToggleGun(GunForwardLeft, barrels != 1);
  ToggleGun(GunForwardRight, barrels != 1);
}

void QuarrowStyleTurretBase::SetDiagonalBarrelCount(int barrels) const {
  // 0 disables both pairs, 1 leaves only the second pair on, and 2 or more enables both.
  for (const auto& gun : {GunDiagonalLeft2, GunDiagonalRight2}) ToggleGun(gun, barrels >= 1);
  for (const auto& gun : {GunDiagonalLeft1, GunDiagonalRight1}) ToggleGun(gun, barrels >= 2);
}

void QuarrowStyleTurretBase::SetRange(float range) const {
  for (const auto& gun : _allGuns) gun->range = range;
}

void QuarrowStyleTurretBase::SetFireRate(float fireRate) const {
  for (const auto& gun : _allGuns) gun->SetFireRate(fireRate);
}

void QuarrowStyleTurretBase::LoadMoreAmmo(int amount) const {
  for (const auto& gun : _allGuns) gun->LoadMoreAmmo(amount);
}

float QuarrowStyleTurretBase::GetRange() const { return _allGuns.empty() ? 0 : _allGuns.front()->range; }
bool QuarrowStyleTurretBase::HasEnoughAmmo() const {
  return !_allGuns.empty() && _allGuns.front()->HasEnoughAmmo();
}

int QuarrowStyleTurretBase::GetAmmoCount() const {
  if (_allGuns.empty()) return 0;
  return _allGuns.front()->HasInfiniteAmmo() ? -1 : _allGuns.front()->GetAmmoCount();
}

}  // namespace Pelorix::Tessels::Shooting
