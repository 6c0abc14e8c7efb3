/*
 * Feeds the follow camera its targets and its damping through static calls that share one target
 * group, one camera and one ramp handle. Wake finds the group among the children and the camera on
 * its own object. The spawned player then joins the group, and other targets come and go through
 * AddTarget and RemoveTarget. Damping is either set at once, which stops the latest ramp, or eased
 * by a routine on the caller's component.
 */
#include "fishing/player/target_group_cam.h"

#include "engine/engine.h"
#include "engine/render/follow_camera.h"
#include "engine/render/target_group.h"
#include "modules/charactercontroller/character_controller.h"

namespace Pelorix {
namespace {

constexpr float kTargetWeight = 1;
constexpr float kTargetRadius = 2;
constexpr float kWalkingDampingSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(TargetGroupCam);

void TargetGroupCam::Wake() {
  _targetGroup = Owner().GetInChildren<TargetGroup>();
  _virtualCamera = Owner().Get<FollowCamera>();
}

void TargetGroupCam::Enabling() {
  ListenWhileEnabled(FishingGame::CharacterController::OnCharacterSpawned,
                     &TargetGroupCam::OnCharacterSpawned);
  // The handle is static and may still name a ramp from an earlier enabling, so it is dropped
  // before SetDamping calls Stop on it.
  _ramp = {};
  SetDamping(kWalkingDampingSeconds);
}

void TargetGroupCam::OnCharacterSpawned(const Ref<SceneObject>& character) {
  _player = character;
  _targetGroup->AddMember(character, kTargetWeight, kTargetRadius);
}

void TargetGroupCam::AddTarget(const Ref<SceneObject>& target, float extraRoom) {
  // Destroyed targets leave empty references behind; they are cleared first, and a target already
  // listed is not added twice.
  std::erase_if(_currentTargets, [](const Ref<SceneObject>& known) { return !known; });
  if (!_targetGroup || std::ranges::find(_currentTargets, target) != _currentTargets.end()) return;
  _currentTargets.push_back(target);
  _targetGroup->AddMember(target, kTargetWeight, kTargetRadius + extraRoom);
}

void TargetGroupCam::RemoveTarget(const Ref<SceneObject>& target) {
  std::erase(_currentTargets, target);
  if (_targetGroup) _targetGroup->RemoveMember(target);
}

void TargetGroupCam::SetDamping(float value) {
  _ramp.Stop();
  if (_virtualCamera) _virtualCamera->Damping = Vec3(value);
}

void TargetGroupCam::SetSmoothDamping(float value, float lerpDuration, const Ref<Component>& host) {
  if (_virtualCamera) _ramp = host->Start(RampDamping(value, lerpDuration));
}

void TargetGroupCam::SetPriority(int priority) {
  if (_virtualCamera) _virtualCamera->Priority = priority;
}

Routine TargetGroupCam::RampDamping(float value, float lerpDuration) {
  // One axis is enough to read, because the damping is set alike on all three. From 5 to 0.5 over
  // 2 seconds it stands at 2.75 after one second; a duration of zero skips the loop and its
  // division.
  const float start = _virtualCamera->Damping.x;
  for (float elapsed = 0; elapsed < lerpDuration;) {
    _virtualCamera->Damping = Vec3(Lerp(start, value, elapsed / lerpDuration));
    elapsed += GameTime::Delta();
    co_await NextFrame();
    // The camera may have been destroyed during the wait, so it is checked before the next write.
    if (!_virtualCamera) co_return;
  }
  _virtualCamera->Damping = Vec3(value);
}

}  // namespace Pelorix
