/*
 * Works out where a group camera should stand and how far it should zoom. FirstFrame measures the
 * view once, and the derived rigs then call UpdateZoom, Goal and FollowStep in each late frame.
 * Goal and UpdateZoom both start from TargetPositions, so they see the same targets.
 */
#include "framework/cameras/camera_follow_rig.h"

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace Pelorix {
namespace {

// The share of the view that the targets may take up.
constexpr float kUsedShareOfView = 0.8f;

}  // namespace

void CameraFollowRig::Describe(Type<CameraFollowRig>& type) {
  type.Field("_camera", &CameraFollowRig::_camera)
      .Field("TargetsToFollow", &CameraFollowRig::TargetsToFollow)
      .Field("KeepAllTargetsInCamera", &CameraFollowRig::KeepAllTargetsInCamera)
      .Field("FollowSpeed", &CameraFollowRig::FollowSpeed)
      .Field("PredictTowardsMovement", &CameraFollowRig::PredictTowardsMovement)
      .Field("PredictAmount", &CameraFollowRig::PredictAmount)
      .Field("_inCameraZoom", &CameraFollowRig::InCameraZoom)
      .Field("_outCameraZoom", &CameraFollowRig::OutCameraZoom)
      .Field("_zoom", &CameraFollowRig::_zoom);
}

// Duplicates are not filtered: a target added twice weighs double in the middle point.
void CameraFollowRig::AddTarget(const Ref<SceneObject>& target, bool clearOtherTargets) {
  if (clearOtherTargets) TargetsToFollow.clear();
  TargetsToFollow.push_back(target);
}

void CameraFollowRig::FirstFrame() {
  _offset = Owner().LocalPosition();
  // The view's height at the far plane: a far clip of 100 and a field of view of 60 degrees give
  // about 115, of which 92 may be used. Later changes to the camera are not picked up.
  float height = 2 * _camera->FarClip * std::tan(_camera->FieldOfView * 0.5f * kDegreesToRadians);
  _farClippingPaneFrustumWidth = height * _camera->Aspect() * kUsedShareOfView;
  _farClippingPaneFrustumHeigth = height * kUsedShareOfView;
}

Vec3 CameraFollowRig::Goal(const Predictions& predictions) const {
  const std::vector<Vec3> positions = TargetPositions();
  // With nothing to follow it stays where it is, instead of drifting off by its offset.
  if (positions.empty()) return Owner().Position();
  Vec3 sum(0), heading(0);
  for (const Vec3& position : positions) sum += position;
  if (PredictTowardsMovement) {
    for (const auto& [sender, movement] : predictions) heading += Normalized(movement);
  }
  // Each sender counts by direction only, and the logarithm damps their number: three moving the
  // same way give a length of 3, so the lead is PredictAmount times ln 4, about 1.39.
  Vec3 lead = Normalized(heading) * PredictAmount * std::log(glm::length(heading) + 1);
  return sum / float(positions.size()) + lead + _offset;
}

void CameraFollowRig::UpdateZoom() {
  const std::vector<Vec3> positions = TargetPositions();
  _zoom.y = 0;
  if (!KeepAllTargetsInCamera || positions.empty()) return;
  Bounds bounds{positions.front(), positions.front()};
  for (const Vec3& position : positions)
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  const Vec3 spread = bounds.Size();
  const float width = _farClippingPaneFrustumWidth, height = _farClippingPaneFrustumHeigth;
  // The axis with less room left decides. With a view of 160 by 90 and a spread of 40 by 30, 120
  // and 60 are left, so z gives 30 / 90. Zooms of 10 and 30 then make 10 + 30 / 3 = 20.
  float share = width - spread.x < height - spread.z ? spread.x / width : spread.z / height;
  _zoom.y = InCameraZoom + share * OutCameraZoom;
}

// Clamped so that a long frame lands on the goal instead of overshooting it.
float CameraFollowRig::FollowStep() const { return Clamp01(FollowSpeed * GameTime::Delta()); }

std::vector<Vec3> CameraFollowRig::TargetPositions() const {
  std::vector<Vec3> positions;
  for (const Ref<SceneObject>& target : TargetsToFollow) {
    // Empty references are skipped, so they count neither in the middle nor in the zoom.
    if (target) positions.push_back(target->Position());
  }
  return positions;
}

}  // namespace Pelorix
