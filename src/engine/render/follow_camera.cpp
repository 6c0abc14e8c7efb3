#include "engine/render/follow_camera.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/target_group.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {
namespace {

// The part of a gap that is left after the damping time.
constexpr float kGapLeft = 0.01f;

std::vector<Ref<FollowCamera>> followers;
Ref<FollowCamera> leader;

// Before whatever follows the camera in its turn.
const FrameSystem kFollowTargets(FramePhase::Follow, &FollowCamera::FollowAll, -10);

// Steps of halving the range of distances in which the nearest that fits a frame is sought.
constexpr int kFittingSteps = 32;
// In world units along the view's axis: another frame has to bring the view this much nearer than the one
// kept from the last frame (or, with none kept, than an earlier one) to be taken. So where two frames come
// out nearly level, a member that jiggles by a centimetre does not swing the view from one to the other.
constexpr float kFrameSwitchMargin = 0.5f;

// Spheres in the view's space, and a frame as the slopes of its edges from the view's axis. For a camera at
// `depth` along the view's axis, the range of its place across (axis 0) or up (axis 1) in which every sphere
// lies inside the frame; empty when the first exceeds the second.
Vec2 PlacesWithin(const std::vector<Vec4>& spheres, const Rect& slopes, float depth, int axis) {
  Vec2 range(-kInfinity, kInfinity);
  for (const Vec4& sphere : spheres) {
    const float ahead = sphere.z - depth;
    range.x = std::max(range.x, sphere[axis] + sphere.w - slopes.max[axis] * ahead);
    range.y = std::min(range.y, sphere[axis] - sphere.w - slopes.min[axis] * ahead);
  }
  return range;
}

bool FitsAt(const std::vector<Vec4>& spheres, const Rect& slopes, float depth) {
  for (int axis = 0; axis < 2; ++axis) {
    const Vec2 range = PlacesWithin(spheres, slopes, depth, axis);
    if (range.x > range.y) return false;
  }
  return true;
}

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
      .Field("frames", &FollowCamera::_frames)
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

std::optional<FollowCamera::Aim> FollowCamera::Goal(const Camera& camera) const {
  std::vector<Vec4> spheres = _group ? _group->Spheres() : std::vector<Vec4>();
  if (spheres.empty()) return std::nullopt;
  const Quat rotation = Owner().Rotation();
  std::vector<Vec4> inFrame;
  Bounds box{Vec3(kInfinity), Vec3(-kInfinity)};
  for (Vec4& sphere : spheres) {
    inFrame.emplace_back(glm::conjugate(rotation) * Vec3(sphere), sphere.w);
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
  const Vec3 centred = box.Center() - kForward * std::min(distance, _maxDistance);
  const std::vector<Frame> frames = ShownFrames();
  if (frames.empty()) return Aim{rotation * centred};

  // The members' own places count here, without the offset.
  const Vec2 half = camera.HalfSizeAt(1);
  const float farthest = box.Center().z - _maxDistance;
  std::optional<Vec3> best;
  Rect bestSlopes;
  Ref<SceneObject> bestFrame;
  std::optional<Vec3> kept;
  Rect keptSlopes;
  for (const auto& [object, frame] : frames) {
    const Rect slopes{(frame.min * 2.0f - 1.0f) * half, (frame.max * 2.0f - 1.0f) * half};
    Vec3 goal = centred;
    if (!FitsAt(inFrame, slopes, goal.z)) {
      // Nearer fits less: the nearest that fits lies between the two.
      float fits = farthest, fails = goal.z;
      if (FitsAt(inFrame, slopes, fits)) {
        for (int step = 0; step < kFittingSteps; ++step) {
          const float between = (fits + fails) / 2;
          (FitsAt(inFrame, slopes, between) ? fits : fails) = between;
        }
      }
      goal.z = fits;
    }
    for (int axis = 0; axis < 2; ++axis) {
      const Vec2 range = PlacesWithin(inFrame, slopes, goal.z, axis);
      goal[axis] = range.x <= range.y ? std::clamp(goal[axis], range.x, range.y) : (range.x + range.y) / 2;
    }
    if (!best || goal.z > best->z + kFrameSwitchMargin) {
      best = goal;
      bestSlopes = slopes;
      bestFrame = object;
    }
    if (!_snaps && object == _frame) {
      kept = goal;
      keptSlopes = slopes;
    }
  }
  if (kept && best->z <= kept->z + kFrameSwitchMargin) {
    best = kept;
    bestSlopes = keptSlopes;
    bestFrame = _frame;
  }
  Aim aim{rotation * *best, bestSlopes, {}, bestFrame};
  for (const Vec4& sphere : inFrame) aim.members.emplace_back(sphere);
  return aim;
}

std::vector<FollowCamera::Frame> FollowCamera::ShownFrames() const {
  std::vector<Frame> frames;
  const Vec2 screen = Screen::Size();
  if (screen.x <= 0 || screen.y <= 0) return frames;
  for (const Ref<SceneObject>& set : _frames) {
    if (!set || !set->IsActiveInHierarchy()) continue;
    for (const Ref<SceneObject>& child : set->Children()) {
      const Ref<UiRect> frame = child->Get<UiRect>();
      if (!frame || !child->IsActiveInHierarchy()) continue;
      const Rect pixels = frame->ScreenRect();
      if (pixels.Size().x > 0 && pixels.Size().y > 0)
        frames.push_back({child, {pixels.min / screen, pixels.max / screen}});
    }
    return frames;
  }
  return frames;
}

void FollowCamera::Follow(const Camera& camera) {
  const std::optional<Aim> goal = Goal(camera);
  if (!goal) return;
  _frame = goal->frame;
  const Quat rotation = Owner().Rotation();
  Vec3 lag = glm::conjugate(rotation) * (Owner().Position() - goal->position);
  for (int axis = 0; axis < 3; ++axis) {
    lag[axis] *= _snaps || Damping[axis] <= 0 ? 0 : std::pow(kGapLeft, GameTime::Delta() / Damping[axis]);
  }
  _snaps = false;
  if (goal->slopes) {
    // Where a member's centre would leave the frame, only as much of the lag is kept as keeps it inside.
    const Vec3 inView = glm::conjugate(rotation) * goal->position;
    const auto keeps = [&](float share) {
      const Vec3 place = inView + lag * share;
      std::vector<Vec4> centres;
      for (const Vec3& member : goal->members) centres.emplace_back(member, 0);
      for (int axis = 0; axis < 2; ++axis) {
        const Vec2 range = PlacesWithin(centres, *goal->slopes, place.z, axis);
        if (place[axis] < range.x || place[axis] > range.y) return false;
      }
      return true;
    };
    if (!keeps(1)) {
      float kept = 0, lost = 1;
      for (int step = 0; step < kFittingSteps; ++step) {
        const float between = (kept + lost) / 2;
        (keeps(between) ? kept : lost) = between;
      }
      lag *= kept;
    }
  }
  Owner().SetPosition(goal->position + rotation * lag);
}

void FollowCamera::Lead(Camera& camera) {
  if (&camera.Owner() == &Owner()) return;
  if (_blend < 1) _blend += GameTime::Delta() / _blendSeconds;
  const float eased = SmoothStep(0, 1, _blend);
  camera.Owner().SetPosition(Lerp(_blendFromPosition, Owner().Position(), eased));
  camera.Owner().SetRotation(Slerp(_blendFromRotation, Owner().Rotation(), eased));
}

}  // namespace Pelorix
