/*
 * Glides the camera to its goal and its orthographic size to the zoom, which must be updated
 * first. The size never falls below kLeastSize.
 */
#include "framework/cameras/camera_follow_script.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"

namespace Pelorix {
namespace {

constexpr float kLeastSize = 1;

}  // namespace

REGISTER_TYPE(CameraFollowScript);

void CameraFollowScript::LateFrame() {
  UpdateZoom();
  CameraPosition = Goal(_predictionPositions);
  Owner().SetPosition(Lerp(Owner().Position(), CameraPosition, FollowStep()));
  _camera->OrthographicSize = std::max(kLeastSize, Lerp(_camera->OrthographicSize, _zoom.y, FollowStep()));
  // Clears any forced zoom-out; this rig does not apply it.
  TakeForcedZoomOut();
}

}  // namespace Pelorix
