#include "framework/cameras/canvas_world_camera_helper.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {
namespace {

// Brings a point from behind the camera to just in front of it.
constexpr float kDepthShift = -1.01f;

}  // namespace

Vec3 CanvasWorldCameraHelper::WorldToCanvasPosition(const UiRect& canvas, Vec3 worldPosition,
                                                    const Camera& worldCamera) {
  const SceneObject& eye = worldCamera.Owner();
  float depth = glm::dot(eye.Forward(), worldPosition - eye.Position());
  if (depth <= 0) worldPosition += eye.Forward() * (kDepthShift * depth);
  return ViewportToCanvasPosition(canvas, worldCamera.WorldToViewport(worldPosition));
}

Vec3 CanvasWorldCameraHelper::ViewportToCanvasPosition(const UiRect& canvas, const Vec2& viewportPosition) {
  return {(viewportPosition - 0.5f) * canvas.SizeDelta(), 0};
}

Vec3 CanvasWorldCameraHelper::ScreenToCanvasPosition(const UiRect& canvas, const Vec2& screenPosition) {
  return ViewportToCanvasPosition(canvas, screenPosition / Screen::Size());
}

}  // namespace Pelorix
