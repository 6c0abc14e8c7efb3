#pragma once

#include "engine/core/math.h"

namespace Pelorix {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The surface the game is drawn on, in pixels from the bottom left.
class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size() { return Vec2(Width(), Height()); }
  // The part that no notch or system bar covers.
  static Rect SafeArea();
  static ScreenOrientation Orientation();
  static bool IsPortrait();

  static void Resize(int width, int height);
  static void SetUnsafeMargins(float top, float bottom);
};

}  // namespace Pelorix
