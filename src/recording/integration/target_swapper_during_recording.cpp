#include "recording/integration/target_swapper_during_recording.h"

#include "engine/engine.h"
#include "engine/render/target_group.h"

namespace Pelorix {

REGISTER_TYPE(PlayerReferenceSpawned);
REGISTER_TYPE(TargetSwapperDuringRecording);

void TargetSwapperDuringRecording::Describe(Type<TargetSwapperDuringRecording>& type) {
  type.Field("TargetWhenNotRecording", &TargetSwapperDuringRecording::TargetWhenNotRecording)
      .Field("TargetGroup", &TargetSwapperDuringRecording::TargetGroup);
}

void TargetSwapperDuringRecording::FirstFrame() {
  Listen(PlayerReferenceSpawned::OnPlayerReferenceSpawned, &TargetSwapperDuringRecording::Follow);
  Listen(PlayerReferenceSpawned::OnPlayerReferenceDespawned, [this] { Follow(TargetWhenNotRecording); });
}

void TargetSwapperDuringRecording::Follow(const Ref<SceneObject>& target) {
  if (TargetGroup) TargetGroup->Members.at(0).target = target;
}

}  // namespace Pelorix
