#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Camera;
class TargetGroup;

// A viewpoint that keeps its own rotation and slides about so that a TargetGroup stays in view. The main
// camera takes the pose of the one with the highest priority, and glides over when that changes.
//
// It centres the group, and draws back until the group takes no more than `fill` of the screen. Frames, the
// rectangles of a canvas that a HUD leaves free, keep the group inside one of them too: the one in which it
// can be seen nearest, kept until another is clearly nearer. Where centring would put a member outside it the
// view slides over, and where the frame is too small it draws back further. However lazily it follows, it
// keeps up with a member that is about to leave the frame.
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

  struct Aim {
    Vec3 position{0};
    // The frame that it keeps the group in, as the slopes of its edges from the view's axis.
    std::optional<Rect> slopes;
    // The members' centres, in the view's space.
    std::vector<Vec3> members;
    // The frame's object, which the next frame keeps unless another is clearly nearer.
    Ref<SceneObject> frame;
  };
  struct Frame {
    Ref<SceneObject> object;
    Rect rect;
  };
  std::optional<Aim> Goal(const Camera& camera) const;
  // Those of the first set that is shown, in 0..1 of the screen from the bottom left.
  std::vector<Frame> ShownFrames() const;
  void Follow(const Camera& camera);
  void Lead(Camera& camera);

  Ref<TargetGroup> _group;
  Vec3 _offset{0};  // Added to every member's position.
  float _minDistance = 21;
  float _maxDistance = 60;
  Vec2 _fill{1, 0.7f};  // How much of the screen's width and height the group may take.
  // Sets of frames, each a UiRect among the set's children. Only the first set that is active counts; with
  // none, the whole screen.
  std::vector<Ref<SceneObject>> _frames;
  float _blendSeconds = 1;

  bool _snaps = true;
  // The frame that the last goal kept the group in.
  Ref<SceneObject> _frame;
  float _blend = 1;
  Vec3 _blendFromPosition{0};
  Quat _blendFromRotation = kNoRotation;
};

}  // namespace Pelorix
