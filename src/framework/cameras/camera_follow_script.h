#pragma once

#include "framework/cameras/camera_follow_rig.h"

namespace Pelorix {

// Keeps a group in view of an orthographic camera, by changing its size.
class CameraFollowScript final : public CameraFollowRigOf<CameraFollowScript> {
 private:
  void LateFrame() override;
};

}  // namespace Pelorix
