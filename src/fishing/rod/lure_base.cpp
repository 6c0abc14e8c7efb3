/*
 * Takes a lure from its first contact to its end through routines that move the object itself,
 * while LateFrame places the visible float and struggle on the water. On water it bobs until
 * StartCatchingAnimation replaces the bobbing with darting; on ground it only waits to be removed.
 * Bobbing and darting both write the position, so one must be stopped before the other starts.
 * Vanish stops whatever is running.
 */
#include "fishing/rod/lure_base.h"

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "fishing/spots/water_surface.h"

namespace Pelorix {
namespace {

constexpr float kEffectSeconds = 2;
constexpr float kLyingSeconds = 2;
constexpr float kUprightingSeconds = 0.5f;
constexpr float kVanishingSeconds = 0.25f;

constexpr float kBobDepth = 0.6f;
constexpr float kBobSeconds = 1;
// The sea is opaque, so a float that went all the way down would look like a bite.
constexpr float kShownShareOfBob = 0.22f;

constexpr float kDartRadius = 5;
constexpr float kDartShoreClearance = 3;
constexpr float kArrivalDistance = 0.1f;
constexpr float kTurnDegreesPerSecond = 900;

}  // namespace

void LureBase::Describe(Type<LureBase>& type) {
  type.Field("_float", &LureBase::_float)
      .Field("_struggle", &LureBase::_struggle)
      .Field("_splashEffect", &LureBase::_splashEffect)
      .Field("_waveEffect", &LureBase::_waveEffect)
      .Field("_activeSpotBonusEffect", &LureBase::_activeSpotBonusEffect);
}

void LureBase::ContactBegan(const Contact& contact) {
  // An ignored contact leaves _hasCollided unset, so a later one can still decide the cast.
  if (_hasCollided || IgnoresContactWith(contact.other.Owner())) return;
  _hasCollided = true;
  if (contact.other.Owner().Tag() != "Water") {
    Start(RemoveLater());
    return LandedOnGround();
  }
  _lureInWater = true;
  // A first value for FloatPosition to measure from; FloatingAnimation replaces it a frame later,
  // when the lure has come to its final height.
  _restingY = Owner().Position().y;
  PlayEffect(_insideActiveSpot ? _activeSpotBonusEffect : _splashEffect);
  Start(FloatingAnimation());
  Start(FixRotation());
  LandedInWater();
}

Vec3 LureBase::FloatPosition() const {
  const Vec3 position = Owner().Position();
  if (!_lureInWater) return position;
  // At the bottom of a bob the lure is 0.6 below its rest, and the float shows 0.6 * 0.22 = 0.132
  // of that. With a fish on it stays level with the surface.
  return OnWaterSurface(position) + kUp * (_fishOn ? 0 : (position.y - _restingY) * kShownShareOfBob);
}

void LureBase::LateFrame() {
  if (!_lureInWater) return;
  _float->SetPosition(FloatPosition());
  _struggle->SetPosition(OnWaterSurface(Owner().Position()));
}

void LureBase::PlayEffect(const Template& effect) const {
  Instantiate(effect, OnWaterSurface(Owner().Position()), kNoRotation)->DestroyAfter(kEffectSeconds);
}

void LureBase::StartCatchingAnimation() {
  StopAllRoutines();
  _fishOn = true;
  // FixRotation may just have been stopped halfway, so the lure is set upright here.
  Owner().SetRotation(kNoRotation);
  _struggle->SetActive(true);
  PlayEffect(_splashEffect);
  Start(CatchingAnimation());
}

void LureBase::Vanish() {
  StopAllRoutines();
  _struggle->SetActive(false);
  Tween::Scale(_float, Vec3(0), kVanishingSeconds).SetEase(Ease::InBack);
}

Routine LureBase::RemoveLater() {
  co_await RealSeconds(kLyingSeconds);
  // The delay is added to the wait above, so the lure lies for about four seconds in all.
  Owner().DestroyAfter(kLyingSeconds);
}

Routine LureBase::FloatingAnimation() {
  co_await NextFrame();
  Owner().Get<Collider>()->SetEnabled(false);
  // From here on the routines alone place the lure; physics would otherwise pull it down between
  // their steps.
  Owner().Get<RigidBody>()->isKinematic = true;
  const Vec3 waterLevel = Owner().Position();
  _restingY = waterLevel.y;
  while (true) {
    co_await MoveToPos(waterLevel - kUp * kBobDepth, kBobSeconds);
    // MoveToPos returns right after setting its end point, so this wait lets the lowest position
    // last a frame before the rise begins.
    co_await NextFrame();
    co_await MoveToPos(waterLevel, kBobSeconds);
    PlayEffect(_waveEffect);
    co_await NextFrame();
  }
}

Routine LureBase::FixRotation() {
  const Quat start = Owner().Rotation();
  for (float elapsed = 0; elapsed < kUprightingSeconds; elapsed += GameTime::Delta()) {
    Owner().SetRotation(Nlerp(start, kNoRotation, elapsed / kUprightingSeconds));
    co_await NextFrame();
  }
  Owner().SetRotation(kNoRotation);
  Owner().Get<RigidBody>()->freezeRotation = true;
}

Routine LureBase::CatchingAnimation() {
  const Vec3 start = Owner().Position();
  const LayerMask ground = LayerMask::Of({"Ground"});
  while (true) {
    if (!_paused) {
      // The flat factor turns a random (0.6, 0.5, -0.4) into an offset of (3, 0, -2). Offsets
      // count from where the fight began, so the darts don't drift away from it.
      const Vec3 candidate = start + Random::InsideUnitSphere() * Vec3(kDartRadius, 0, kDartRadius);
      // A spot with ground within 3 units is passed over, and another is drawn on the next frame.
      if (Physics::OverlapSphere(candidate, kDartShoreClearance, ground).empty()) {
        co_await MoveToPosWithSpeed(candidate, Random::Range(1.0f, 20.0f));
        co_await RealSeconds(Random::Range(0.25f, 0.75f));
      }
    }
    // Also reached while paused or after a rejected spot; without it the loop would spin without
    // giving up the frame.
    co_await NextFrame();
  }
}

Routine LureBase::MoveToPos(Vec3 targetPos, float lerpDuration) {
  const Vec3 start = Owner().Position();
  for (float elapsed = 0; elapsed < lerpDuration; elapsed += GameTime::Delta()) {
    Owner().SetPosition(Lerp(start, targetPos, elapsed / lerpDuration));
    co_await NextFrame();
  }
  // The last step of the loop falls short of the target, so the end point is set exactly.
  Owner().SetPosition(targetPos);
}

Routine LureBase::MoveToPosWithSpeed(Vec3 targetPos, float speed) {
  // The path is straight, so the heading is worked out once. The struggle turns towards it while
  // moving, a half turn taking 0.2 seconds.
  const Quat heading = LookRotation(targetPos - Owner().Position());
  while (glm::distance(Owner().Position(), targetPos) > kArrivalDistance) {
    if (!_paused) {
      Owner().SetPosition(MoveTowards(Owner().Position(), targetPos, speed * GameTime::Delta()));
      _struggle->SetRotation(
          RotateTowards(_struggle->Rotation(), heading, kTurnDegreesPerSecond * GameTime::Delta()));
    }
    co_await NextFrame();
  }
}

}  // namespace Pelorix
