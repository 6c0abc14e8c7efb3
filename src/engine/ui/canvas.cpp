/*
 * Fits root canvases to the screen and converts between pixels and the plane of a canvas. Canvases
 * join a shared list when they wake, and FitAll walks it in the input and layout phases. Mode,
 * reference size and pose come from the outermost canvas, found by Root, so Fit leaves nested
 * canvases alone, as it does those in the world.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {
namespace {

constexpr float kDistanceFromCamera = 100;

std::vector<Canvas*> canvases;

void FitAll() {
  // An index stays valid if the list grows during the walk, where an iterator would not.
  for (size_t i = 0; i < canvases.size(); ++i) canvases[i]->Fit();
}

const FrameSystem kFitBeforeInput(FramePhase::Input, &FitAll, -10);
const FrameSystem kFitBeforeLayout(FramePhase::Layout, &FitAll, -10);

// Every write would make the whole tree below work out its matrices again.
void SetPose(SceneObject& object, const Vec3& position, const Quat& rotation, float scale) {
  if (object.LocalScale() != Vec3(scale)) object.SetLocalScale(Vec3(scale));
  if (object.Rotation() != rotation) object.SetRotation(rotation);
  if (object.Position() != position) object.SetPosition(position);
}

}  // namespace

REGISTER_TYPE(Canvas);
REGISTER_TYPE(Raycaster);

void Canvas::Describe(Type<Canvas>& type) {
  type.Field("mode", &Canvas::_mode)
      .Optional("camera", &Canvas::_camera)
      .Field("layer", &Canvas::_layer)
      .Field("order", &Canvas::_order)
      .Field("overrideSorting", &Canvas::_overrideSorting)
      .Field("reference", &Canvas::_reference);
}

const std::vector<Canvas*>& Canvas::All() { return canvases; }

const Canvas& Canvas::Root() const {
  const Canvas* root = this;
  // Climbs to the very top instead of stopping at the first canvas, so the last one found is the
  // outermost.
  for (SceneObject* above = Owner().RawParent(); above; above = above->RawParent()) {
    UiRect* rect = UiRect::On(*above);
    const Canvas* canvas = rect ? rect->GetParts().canvas : above->Get<Canvas>().Get();
    if (canvas) root = canvas;
  }
  return *root;
}

Ref<Camera> Canvas::GetCamera() const { return _camera ? _camera : Root()._camera; }

void Canvas::SetCamera(const Ref<Camera>& camera) {
  _camera = camera;
  Fit();
}

Ref<Camera> Canvas::Viewer() const { return Root()._camera ? Root()._camera : Camera::Main(); }

float Canvas::PixelsPerUnit() const {
  if (IsOnScreen()) {
    // The smaller ratio keeps the whole reference page visible: 1080 by 1920 on a screen of 1080
    // by 2400 gives 1 and 1.25, so 1 is used. The lower bound of 1 prevents a division by zero.
    Vec2 ratio = Screen::Size() / glm::max(ReferenceSize(), 1.0f);
    return std::min(ratio.x, ratio.y);
  }
  const SceneObject& root = Root().Owner();
  // The length in pixels of one unit to the root's right. Without a viewer both points become
  // zero, and so does the result.
  return glm::distance(WorldToScreen(root.Position()), WorldToScreen(root.ToWorld(kRight)));
}

Vec2 Canvas::WorldToScreen(const Vec3& point) const {
  if (IsOnScreen()) return Vec2(Root().Owner().ToLocal(point)) * PixelsPerUnit() + Screen::Size() / 2.0f;
  Ref<Camera> viewer = Viewer();
  return viewer ? Vec2(viewer->WorldToScreen(point)) : Vec2(0);
}

Vec3 Canvas::ScreenToWorld(const Vec2& pixel) const {
  const SceneObject& root = Root().Owner();
  if (IsOnScreen()) return root.ToWorld({(pixel - Screen::Size() / 2.0f) / PixelsPerUnit(), 0});
  Ref<Camera> viewer = Viewer();
  if (!viewer) return root.Position();
  Ray ray = viewer->ScreenRay(pixel);
  float approach = glm::dot(ray.direction, root.Forward());
  // The distance along the ray is the plane's offset along its normal, divided by how fast the ray
  // nears it. A parallel ray gives its origin.
  return approach == 0 ? ray.origin
                       : ray.At(glm::dot(root.Position() - ray.origin, root.Forward()) / approach);
}

void Canvas::Fit() {
  if (_mode == CanvasMode::World || !IsRoot()) return;
  UiRect* rect = UiRect::On(Owner());
  if (!rect) return;
  const Vec2 size = Screen::Size() / PixelsPerUnit(), middle(0.5f);
  if (rect->SizeDelta() != size || rect->Pivot() != middle) {
    rect->SetAnchors(middle, middle);
    rect->SetPivot(middle);
    rect->SetSizeDelta(size);
  }
  // Camera mode without a camera gets the same pose as an overlay.
  if (_mode == CanvasMode::Camera && _camera) return StandBefore(*_camera, size.y);
  SetPose(Owner(), Vec3(0), kNoRotation, 1 / kUnitsPerWorldUnit);
}

void Canvas::StandBefore(Camera& camera, float height) {
  float scale = 1 / kUnitsPerWorldUnit;
  if (camera.Orthographic) {
    // Here the camera adapts to the canvas: a height of 1920 units gives 9.6.
    camera.OrthographicSize = height * scale / 2;
  } else {
    // Here the canvas adapts to the camera: a half height of 50 at that distance and 2000 units
    // give a scale of 0.05.
    scale = 2 * camera.HalfSizeAt(kDistanceFromCamera).y / height;
  }
  const SceneObject& eye = camera.Owner();
  SetPose(Owner(), eye.Position() + eye.Forward() * kDistanceFromCamera, eye.Rotation(), scale);
}

void Canvas::Wake() {
  UiComponent::Wake();
  canvases.push_back(this);
  Fit();
}

// The list holds bare pointers, so a canvas has to leave it before it is gone.
void Canvas::Destroying() { std::erase(canvases, this); }

void Raycaster::Affect(UiContext& context) const { context.hasRaycaster = true; }

}  // namespace Pelorix
