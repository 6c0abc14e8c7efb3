#include "framework/highlight/highlighter.h"

#include "engine/reflect/type.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "framework/cameras/camera_manager.h"
#include "framework/highlight/highlight_records.h"

namespace Pelorix {
namespace {

constexpr int kOverlayOrder = 8;

// All highlighters share these, which is what hands a highlight from one to the next.
Ref<Highlighter> instance;
std::vector<Ref<Highlighter>> highlighters;
HighlightRecords records;
bool isHighlighting = false;

}  // namespace

REGISTER_TYPE(Highlighter);

void Highlighter::Describe(Type<Highlighter>& type) {
  type.Optional("_highlightCamera", &Highlighter::_highlightCamera)
      .Field("_highlightCanvas", &Highlighter::_highlightCanvas)
      .Field("_getUICameraAutomatically", &Highlighter::_getUICameraAutomatically);
}

Ref<Highlighter> Highlighter::Instance() { return instance; }

bool Highlighter::IsHighlighting() { return isHighlighting; }

bool Highlighter::IsHighlighted(const SceneObject& object) {
  return isHighlighting && records.IsTouchable(object);
}

void Highlighter::ResetHighlight() { instance->Reset(); }

void Highlighter::HighlightItem(const Ref<SceneObject>& item, std::function<void()> onClick, bool usePulse,
                                const std::vector<Ref<SceneObject>>& extraHighlights) {
  // First, so that an item that is gone fails before the screen is blocked.
  records.Lift(*item, *_highlightCanvas, _highlightCamera);
  isHighlighting = true;
  records.HoldStill(*item);
  for (const Ref<SceneObject>& extra : extraHighlights) {
    if (!extra) continue;
    records.Lift(*extra, *_highlightCanvas, _highlightCamera);
    records.HoldStill(*extra);
  }
  ShowOverlay();
  records.MakeTouchable(*item);
  if (onClick) records.ListenForClick(*item, std::move(onClick));
  if (usePulse) records.Pulse(*item);
  OnHighlight.Raise(_highlightCamera);
}

void Highlighter::Reset() {
  isHighlighting = false;
  for (const Ref<Highlighter>& highlighter : std::vector(highlighters)) {
    if (highlighter) highlighter->HideOverlay();
  }
  records.Undo();
  OnHighlight.Raise(nullptr);
  OnHighlightReset.Raise();
}

void Highlighter::Wake() {
  std::erase(highlighters, nullptr);
  highlighters.emplace_back(this);
  if (_getUICameraAutomatically) {
    ListenWhileEnabled(CameraManager::OnUICameraUpdated, &Highlighter::FollowUICamera);
    FollowUICamera();
  }
  if (instance && isHighlighting) instance->CarryHighlight();
  instance = this;
}

void Highlighter::Disabling() {
  auto heir = std::ranges::find_if(highlighters, [this](const Ref<Highlighter>& other) {
    return other && other.Get() != this && other->IsActiveAndEnabled();
  });
  if (heir == highlighters.end()) return;
  instance = *heir;
  if (isHighlighting) instance->CarryHighlight();
}

void Highlighter::FollowUICamera() {
  Ref<Camera> camera = CameraManager::FindUICamera();
  if (!camera) return;
  _highlightCamera = camera;
  _highlightCanvas->SetCamera(camera);
}

void Highlighter::ShowOverlay() {
  _highlightCanvas->Owner().SetActive(true);
  _highlightCanvas->SetEnabled(true);
  _highlightCanvas->SetSortingOrder(kOverlayOrder);
}

void Highlighter::HideOverlay() {
  if (!_highlightCanvas) return;
  _highlightCanvas->Owner().SetActive(false);
  _highlightCanvas->SetEnabled(false);
}

void Highlighter::CarryHighlight() {
  records.PointAt(_highlightCanvas->GetCamera());
  ShowOverlay();
  OnHighlight.Raise(_highlightCamera);
}

}  // namespace Pelorix
