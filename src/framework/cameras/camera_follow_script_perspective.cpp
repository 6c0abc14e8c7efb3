/*
 * Adds the zoom to the goal as height and glides there. A forced zoom-out is added after the Lerp,
 * so it acts at full strength.
 */
#include "framework/cameras/camera_follow_script_perspective.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(CameraFollowScriptPerspective);

void CameraFollowScriptPerspective::LateFrame() {
  UpdateZoom();
  CameraPosition = Goal(_predictionPositions) + _zoom;
  Owner().SetPosition(Lerp(Owner().Position(), CameraPosition, FollowStep()) + kUp * TakeForcedZoomOut());
}

}  // namespace Pelorix
