/*
 * Lays out a row of aim points, asks the navigation data which of them have no walkable ground
 * nearby, and throws a lure from the rod's tip. CreateAimRow makes the points that IsWaterAhead
 * later judges through WaterHitCount. CreateLure comes before LureThrowAnimation, which moves the
 * lure it is given.
 */
#include "fishing/rod/rod_base.h"

#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "fishing/rod/arc_flight.h"
#include "fishing/rod/fishing_line_renderer.h"
#include "fishing/rod/rod_target_point.h"

namespace Pelorix {
namespace {

constexpr float kFirstPointOffset = 0.5f;
constexpr float kShoreClearance = 1.5f;
constexpr int kWaterPointsNeeded = 6;
constexpr float kFreeViewDistance = 10;
constexpr float kDropHeight = 1;

}  // namespace

void RodBase::Describe(Type<RodBase>& type) {
  type.Field("_raycastMask", &RodBase::_raycastMask)
      .Field("_selectedLure", &RodBase::_selectedLure)
      .Field("_fishingLineRenderer", &RodBase::_fishingLineRenderer)
      .Field("_rodTargetPoint", &RodBase::_rodTargetPoint)
      .Field("_targetPointsHolder", &RodBase::_targetPointsHolder)
      .Field("_rodTargetPointCount", &RodBase::_rodTargetPointCount)
      .Field("_rodTargetPointSpacing", &RodBase::_rodTargetPointSpacing);
}

RodBase::AimRow RodBase::CreateAimRow(const Vec3& origin, const Vec3& direction) const {
  const Quat lyingFlat = FromEuler({-90, 0, 0});
  AimRow points;
  for (int i = 1; i <= _rodTargetPointCount; ++i) {
    // With the default spacing of 0.9, the first point lies 1.4 from the origin and the tenth 9.5.
    const Vec3 position = origin + direction * (_rodTargetPointSpacing * float(i) + kFirstPointOffset);
    points.push_back(
        Instantiate(_rodTargetPoint, position, lyingFlat, _targetPointsHolder)->Get<RodTargetPoint>());
  }
  return points;
}

int RodBase::WaterHitCount(const AimRow& points, float clearance) {
  int count = 0;
  for (const auto& point : points) {
    // Water is never looked for as such: a point counts as water when the search finds no ground.
    const bool overWater = !Navigation::Sample(point->Owner().Position(), clearance);
    point->SetTargetHitsWater(overWater);
    if (overWater) ++count;
  }
  return count;
}

bool RodBase::IsWaterAhead(const AimRow& points) const {
  // The count stands first so that the points are recoloured even when the ray then finds an
  // obstacle.
  return WaterHitCount(points, kShoreClearance) >= kWaterPointsNeeded &&
         !Physics::Raycast({Owner().Position(), Owner().Forward()}, kFreeViewDistance, _raycastMask);
}

Ref<SceneObject> RodBase::CreateLure() const {
  const Ref<SceneObject> tip = _fishingLineRenderer->GetThrowPoint();
  const Ref<SceneObject> lure = Instantiate(_selectedLure, tip->Position(), tip->Rotation());
  // Without this the lure could collide with the fisher who throws it.
  if (const auto fisher = Owner().GetInParents<Collider>()) lure->Get<Collider>()->Ignore(*fisher);
  _fishingLineRenderer->StartTracking(lure);
  return lure;
}

Routine RodBase::LureThrowAnimation(Ref<SceneObject> lure, Vec3 aim) {
  return FlyInArc(std::move(lure), aim + kUp * kDropHeight);
}

}  // namespace Pelorix
