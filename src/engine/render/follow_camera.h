#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Pelorix {

class Camera;
class TargetGroup;

// A viewpoint that keeps its own rotation and slides about so that a TargetGroup stays in view. The main
// camera takes the pose of the one with the highest priority, and glides over when that changes.
class FollowCamera : public Component {
 public:
  static void Describe(Type<FollowCamera>& type);

  // Runs once a frame, after everything has moved.
  static void FollowAll();

  // Makes the next frame jump to the goal, as the first one does: for after a teleport.
  void Snap() { _snaps = true; }

  // Seconds to close nearly all of the gap, along the view's right, up and forward axes. 0 follows at once.
  Vec3 Damping{0.5f};
  // Among equals, the one enabled last wins.
  int Priority = 0;

 private:
  void Enabling() override;
  void Disabling() override;

  std::optional<Vec3> Goal(const Camera& camera) const;
  void Follow(const Camera& camera);
  void Lead(Camera& camera);

  Ref<TargetGroup> _group;
  Vec3 _offset{0};  // Added to every member's position.
  float _minDistance = 21;
  float _maxDistance = 60;
  Vec2 _fill{1, 0.7f};  // How much of the screen's width and height the group may take.
  float _blendSeconds = 1;

  bool _snaps = true;
  float _blend = 1;
  Vec3 _blendFromPosition{0};
  Quat _blendFromRotation = kNoRotation;
};

}  // namespace Pelorix
