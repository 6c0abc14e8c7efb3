#pragma once

#include <vector>

#include "engine/render/view.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Pelorix {

// Looks along its object's forward axis and covers the whole screen. Cameras draw by rising `order`, each
// over the last. One with no layers draws nothing, and serves only to place a canvas.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The enabled camera marked `main` that was enabled last; empty when there is none.
  static Ref<Camera> Main();
  // The enabled cameras, in drawing order.
  static std::vector<Ref<Camera>> All();

  // The viewport runs 0..1 and the screen is in pixels, both from the bottom left. In both, z is the distance
  // in front of the camera. Results are finite for every point, even one level with the camera.
  Vec3 WorldToViewport(const Vec3& point) const;
  Vec3 ViewportToWorld(const Vec3& point) const;
  Vec3 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec3& point) const;
  Ray ScreenRay(const Vec2& pixel) const;

  float Aspect() const;
  // Half the width and height of what is seen at this distance.
  Vec2 HalfSizeAt(float distance) const;
  Mat4 WorldToClip() const;
  View CurrentView() const;

  bool Orthographic = false;
  float OrthographicSize = 5;  // Half the view's height.
  float FieldOfView = 35;      // Degrees from top to bottom.
  float NearClip = 1;
  float FarClip = 200;
  LayerMask Layers = LayerMask::All();
  // Only the first camera's shows. The sea fades into it towards the far clip.
  Color Background = Color::Hex(0xBFEBFF);

 private:
  void Enabling() override;
  void Disabling() override;

  bool _main = true;
  int _order = 0;
};

}  // namespace Pelorix
