#pragma once

#include "engine/ui/ui_component.h"

namespace Pelorix {

class Camera;

NAMED_ENUM(CanvasMode, Overlay, Camera, World);

// The root of a screen, or a part of one that can be hidden or sorted by itself. The mode, the scale and the
// place in the world are always those of the outermost canvas.
class Canvas final : public UiComponent {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;

  static void Describe(Type<Canvas>& type);
  // Every canvas that has woken, oldest first.
  static const std::vector<Canvas*>& All();

  bool IsRoot() const { return &Root() == this; }
  const Canvas& Root() const;
  CanvasMode Mode() const { return Root()._mode; }
  bool IsOnScreen() const { return Mode() != CanvasMode::World; }

  // A nested canvas without one gives its root's.
  Ref<Camera> GetCamera() const;
  void SetCamera(const Ref<Camera>& camera);

  int SortingLayer() const { return _layer; }
  void SetSortingLayer(int layer) { _layer = layer; }
  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  bool OverridesSorting() const { return _overrideSorting; }
  void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

  // The page that is always wholly visible. Area().Size() is what the screen really shows.
  const Vec2& ReferenceSize() const { return Root()._reference; }
  float PixelsPerUnit() const;
  // Between pixels and the plane of the canvas.
  Vec2 WorldToScreen(const Vec3& point) const;
  Vec3 ScreenToWorld(const Vec2& pixel) const;
  // The camera that a world canvas is seen and touched through.
  Ref<Camera> Viewer() const;

  // Fits a root canvas to the screen and its camera. The engine calls it in every frame.
  void Fit();

 private:
  void Wake() override;
  void Destroying() override;
  void ParentChanged() override { Fit(); }

  void StandBefore(Camera& camera, float height);

  CanvasMode _mode = CanvasMode::Overlay;
  Ref<Camera> _camera;
  int _layer = 0;
  int _order = 0;
  bool _overrideSorting = false;
  Vec2 _reference{1080, 1920};
};

// Lets the canvas on its object take touches.
class Raycaster final : public UiComponent {
 public:
  void Affect(UiContext& context) const override;
};

}  // namespace Pelorix
