#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class TargetGroup;

// Marks the copy that stands for the player in a replay, and announces it while it is enabled.
class PlayerReferenceSpawned : public Component {
 public:
  static inline Event<Ref<SceneObject>> OnPlayerReferenceSpawned;
  static inline Event<> OnPlayerReferenceDespawned;

 private:
  void Enabling() override { OnPlayerReferenceSpawned.Raise(Owner()); }
  void Disabling() override { OnPlayerReferenceDespawned.Raise(); }
};

// Lets the camera follow that copy in place of the group's first target.
class TargetSwapperDuringRecording : public Component {
 public:
  static void Describe(Type<TargetSwapperDuringRecording>& type);

 private:
  void FirstFrame() override;
  void Follow(const Ref<SceneObject>& target);

  Ref<SceneObject> TargetWhenNotRecording;
  Ref<Pelorix::TargetGroup> TargetGroup;
};

}  // namespace Pelorix
