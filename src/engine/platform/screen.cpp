/*
 * Keeps the surface's size and margins in variables of this file, which the two setters write and
 * the other methods read at each call.
 */
#include "engine/platform/screen.h"

namespace Pelorix {
namespace {

int screenWidth = 540;
int screenHeight = 960;
float unsafeTop = 0;
float unsafeBottom = 0;

}  // namespace

int Screen::Width() { return screenWidth; }
int Screen::Height() { return screenHeight; }
Rect Screen::SafeArea() { return {Vec2(0, unsafeBottom), Size() - Vec2(0, unsafeTop)}; }
bool Screen::IsPortrait() { return screenHeight >= screenWidth; }

ScreenOrientation Screen::Orientation() {
  return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::Resize(int width, int height) {
  // Never below 1, so that a size can be a divisor.
  screenWidth = std::max(width, 1);
  screenHeight = std::max(height, 1);
}

void Screen::SetUnsafeMargins(float top, float bottom) {
  unsafeTop = top;
  unsafeBottom = bottom;
}

}  // namespace Pelorix
