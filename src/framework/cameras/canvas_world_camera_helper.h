#pragma once

#include "engine/core/math.h"

namespace Pelorix {

class Camera;
class UiRect;

// Finds where on a canvas something appears. The results are measured from the canvas's centre.
class CanvasWorldCameraHelper {
 public:
  // A point behind the camera comes out far off the screen, on the side that it lies on.
  static Vec3 WorldToCanvasPosition(const UiRect& canvas, Vec3 worldPosition, const Camera& worldCamera);
  static Vec3 ViewportToCanvasPosition(const UiRect& canvas, const Vec2& viewportPosition);
  static Vec3 ScreenToCanvasPosition(const UiRect& canvas, const Vec2& screenPosition);
};

}  // namespace Pelorix
