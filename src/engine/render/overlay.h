#pragma once

#include <cstddef>

namespace Pelorix {

class Camera;

// What a frame costs the graphics card. It is counted while preparing, so it is known without drawing.
struct DrawCost {
  int drawCalls = 0;
  int triangles = 0;

  void AddCall(size_t triangleCount) {
    ++drawCalls;
    triangles += int(triangleCount);
  }
};

// How the canvases take part in a frame (see Renderer::SetOverlay), so that drawing need not know the UI.
class Overlay {
 public:
  virtual ~Overlay() = default;

  // Once a frame, after layout: builds the draw lists and counts them. Must not touch GL.
  virtual void Prepare(DrawCost& cost) = 0;
  // Whether what was prepared covers the whole screen, so that the world need not be drawn.
  virtual bool HidesWorld() const = 0;
  // Draws what stands in the world that `camera` sees, over its models and with their depth still bound.
  virtual void DrawInWorld(const Camera& camera) = 0;
  // Draws what lies flat on the screen, after every camera.
  virtual void DrawOnScreen() = 0;
};

}  // namespace Pelorix
