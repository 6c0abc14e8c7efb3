#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Camera;

// What the two group cameras share: they glide to the middle of their targets, lead the reported movement,
// and work out a zoom that keeps every target in view.
class CameraFollowRig : public Component {
 public:
  static void Describe(Type<CameraFollowRig>& type);

  void AddTarget(const Ref<SceneObject>& target, bool clearOtherTargets);

  std::vector<Ref<SceneObject>> TargetsToFollow;
  bool KeepAllTargetsInCamera = true;
  // The share of the way that is covered in a second.
  float FollowSpeed = 0;
  bool PredictTowardsMovement = false;
  float PredictAmount = 0;
  // The zoom with all targets together, and what a whole view's spread adds to it.
  float InCameraZoom = 0;
  float OutCameraZoom = 0;

 protected:
  // The last movement that each sender reported, by its id.
  using Predictions = std::map<uint64_t, Vec3>;

  void FirstFrame() override;

  // Where the rig would stand without a zoom.
  Vec3 Goal(const Predictions& predictions) const;
  void UpdateZoom();
  float FollowStep() const;

  Ref<Camera> _camera;
  Vec3 _zoom{0};

 private:
  std::vector<Vec3> TargetPositions() const;

  Vec3 _offset{0};
  float _farClippingPaneFrustumWidth = 0;
  float _farClippingPaneFrustumHeigth = 0;
};

// Gives each kind of rig its own copy of what all rigs of that kind share.
template <class Kind>
class CameraFollowRigOf : public CameraFollowRig {
 public:
  static void SetPredictionVector(const Ref<SceneObject>& sender, const Vec3& movement) {
    _predictionPositions[sender.Id()] = movement;
  }
  static void ResetPredictions() { _predictionPositions.clear(); }
  // For one frame.
  static void SetForcedZoomOut(float zoom) { forcedOutZoom = zoom; }

  // Where the rig is heading.
  static inline Vec3 CameraPosition{0};

 protected:
  void Enabling() override {
    ResetPredictions();
    CameraPosition = Owner().Position();
  }
  void FirstFrame() override {
    ResetPredictions();
    CameraFollowRig::FirstFrame();
  }

  // 0 when none was asked for.
  static float TakeForcedZoomOut() { return std::max(0.0f, std::exchange(forcedOutZoom, -1)); }

  static inline Predictions _predictionPositions;

 private:
  static inline float forcedOutZoom = -1;
};

}  // namespace Pelorix
