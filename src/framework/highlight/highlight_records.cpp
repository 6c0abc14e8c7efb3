#include "framework/highlight/highlight_records.h"

#include <ranges>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroller.h"
#include "framework/motion/scale_pulse.h"

namespace Pelorix {
namespace {

constexpr int kLiftedOrder = 10;
constexpr float kPulseGrowth = 0.1f;
constexpr float kPulseSeconds = 1;

}  // namespace

template <class T>
Ref<T> HighlightRecords::Borrow(SceneObject& object) {
  if (Ref<T> own = object.Get<T>()) return own;
  Ref<T> added = object.Add<T>();
  _addedComponents.push_back(added);
  return added;
}

void HighlightRecords::Lift(SceneObject& object, const Canvas& overlay, const Ref<Camera>& camera) {
  Ref<Canvas> canvas = Borrow<Canvas>(object);
  _highlightedCanvases.push_back({canvas, canvas->GetCamera(), canvas->OverridesSorting(),
                                  canvas->SortingLayer(), canvas->SortingOrder()});
  canvas->SetCamera(camera);
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayer(overlay.SortingLayer());
  canvas->SetSortingOrder(kLiftedOrder);
}

void HighlightRecords::MakeTouchable(SceneObject& object) {
  Borrow<Raycaster>(object);
  _touchables.emplace_back(&object);
}

void HighlightRecords::HoldStill(SceneObject& object) {
  for (Ref<SceneObject> at = &object; at; at = at->Parent()) {
    if (const Ref<ScrollView> view = at->Get<ScrollView>(); view && view->TakesInput()) {
      view->SetTakesInput(false);
      _heldViews.push_back(view);
    }
    if (const Ref<Scroller> scroller = at->Get<Scroller>(); scroller && scroller->TakesInput()) {
      scroller->SetTakesInput(false);
      _heldScrollers.push_back(scroller);
    }
  }
}

void HighlightRecords::ListenForClick(SceneObject& object, std::function<void()> onClick) {
  _clickListeners.push_back(Borrow<Button>(object)->OnClick.Subscribe(&object, std::move(onClick)));
}

void HighlightRecords::Pulse(SceneObject& object) {
  Ref<ScalePulse> scaling = object.Add<ScalePulse>();
  scaling->Setup(kPulseGrowth, kPulseSeconds, true, true);
  // It began with its default swing when it was added.
  scaling->DoPulse();
  _addedComponents.push_back(scaling);
}

void HighlightRecords::PointAt(const Ref<Camera>& camera) const {
  for (const LiftedCanvas& lifted : _highlightedCanvases) {
    if (lifted.canvas) lifted.canvas->SetCamera(camera);
  }
}

bool HighlightRecords::IsTouchable(const SceneObject& object) const {
  return std::ranges::any_of(_touchables, [&object](const Ref<SceneObject>& touchable) {
    return touchable && object.IsInside(*touchable);
  });
}

// Newest first, so that an object that was lifted twice ends with what it had before the first time.
void HighlightRecords::Undo() {
  const HighlightRecords done = std::exchange(*this, {});
  for (const Subscription& listener : done._clickListeners) listener.Cancel();
  for (const LiftedCanvas& lifted : done._highlightedCanvases | std::views::reverse) {
    if (!lifted.canvas) continue;
    lifted.canvas->SetCamera(lifted.originalCam);
    lifted.canvas->SetOverrideSorting(lifted.originalOverride);
    lifted.canvas->SetSortingLayer(lifted.originalLayerID);
    lifted.canvas->SetSortingOrder(lifted.originalSortingOrder);
  }
  for (const Ref<Component>& added : done._addedComponents | std::views::reverse) {
    if (added) added->DestroyComponentNow();
  }
  for (const Ref<ScrollView>& view : done._heldViews) {
    if (view) view->SetTakesInput(true);
  }
  for (const Ref<Scroller>& scroller : done._heldScrollers) {
    if (scroller) scroller->SetTakesInput(true);
  }
}

}  // namespace Pelorix
