#include "engine/render/follow_camera.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/target_group.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

// The part of a gap that is left after the damping time.
constexpr float kGapLeft = 0.01f;

std::vector<Ref<FollowCamera>> followers;
Ref<FollowCamera> leader;

// Before whatever follows the camera in its turn.
const FrameSystem kFollowTargets(FramePhase::Follow, &FollowCamera::FollowAll, -10);

}  // namespace

REGISTER_TYPE(FollowCamera);

void FollowCamera::Describe(Type<FollowCamera>& type) {
  type.Field("group", &FollowCamera::_group)
      .Field("damping", &FollowCamera::Damping)
      .Field("priority", &FollowCamera::Priority)
      .Field("offset", &FollowCamera::_offset)
      .Field("minDistance", &FollowCamera::_minDistance)
      .Field("maxDistance", &FollowCamera::_maxDistance)
      .Field("fill", &FollowCamera::_fill)
      .Field("blendSeconds", &FollowCamera::_blendSeconds);
}

void FollowCamera::Enabling() {
  followers.emplace_back(this);
  Snap();
}

void FollowCamera::Disabling() { std::erase(followers, Ref<FollowCamera>(this)); }

void FollowCamera::FollowAll() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || followers.empty()) return;
  Ref<FollowCamera> best = followers.front();
  for (const Ref<FollowCamera>& follower : followers) {
    follower->Follow(*camera);
    if (follower->Priority >= best->Priority) best = follower;
  }
  if (best != leader) {
    best->_blend = leader && best->_blendSeconds > 0 ? 0 : 1;
    best->_blendFromPosition = camera->Owner().Position();
    best->_blendFromRotation = camera->Owner().Rotation();
    leader = best;
  }
  best->Lead(*camera);
}

std::optional<Vec3> FollowCamera::Goal(const Camera& camera) const {
  std::vector<Vec4> spheres = _group ? _group->Spheres() : std::vector<Vec4>();
  if (spheres.empty()) return std::nullopt;
  const Quat rotation = Owner().Rotation();
  Bounds box{Vec3(kInfinity), Vec3(-kInfinity)};
  for (Vec4& sphere : spheres) {
    const Vec3 inView = glm::conjugate(rotation) * (Vec3(sphere) + _offset);
    sphere = Vec4(inView, sphere.w);
    box = {glm::min(box.min, inView - sphere.w), glm::max(box.max, inView + sphere.w)};
  }
  float distance = _minDistance;
  for (const Vec4& sphere : spheres) {
    const Vec3 fromCenter = Vec3(sphere) - box.Center();
    const Vec2 needed = (glm::abs(Vec2(fromCenter)) + sphere.w) / (camera.HalfSizeAt(1) * _fill);
    distance = std::max(distance, std::max(needed.x, needed.y) - fromCenter.z);
  }
  return rotation * (box.Center() - kForward * std::min(distance, _maxDistance));
}

void FollowCamera::Follow(const Camera& camera) {
  const std::optional<Vec3> goal = Goal(camera);
  if (!goal) return;
  const Quat rotation = Owner().Rotation();
  Vec3 lag = glm::conjugate(rotation) * (Owner().Position() - *goal);
  for (int axis = 0; axis < 3; ++axis) {
    lag[axis] *= _snaps || Damping[axis] <= 0 ? 0 : std::pow(kGapLeft, GameTime::Delta() / Damping[axis]);
  }
  _snaps = false;
  Owner().SetPosition(*goal + rotation * lag);
}

void FollowCamera::Lead(Camera& camera) {
  if (&camera.Owner() == &Owner()) return;
  if (_blend < 1) _blend += GameTime::Delta() / _blendSeconds;
  const float eased = SmoothStep(0, 1, _blend);
  camera.Owner().SetPosition(Lerp(_blendFromPosition, Owner().Position(), eased));
  camera.Owner().SetRotation(Slerp(_blendFromRotation, Owner().Rotation(), eased));
}

}  // namespace Pelorix
