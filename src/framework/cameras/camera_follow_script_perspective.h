#pragma once

#include "framework/cameras/camera_follow_rig.h"

namespace Pelorix {

// Keeps a group in view of a perspective camera, by raising it.
class CameraFollowScriptPerspective final : public CameraFollowRigOf<CameraFollowScriptPerspective> {
 private:
  void LateFrame() override;
};

}  // namespace Pelorix
