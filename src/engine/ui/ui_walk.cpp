/*
 * Flattens the trees under the root canvases into one list of graphics in drawing order, and
 * searches that list from the front for the one under a pixel. Each object gets its own copy of
 * the context, which its components alter for it and its children. A canvas with its own sorting
 * is set aside and walked after the rest of its tree, and the runs of items are sorted at the end.
 */
#include "engine/ui/ui_walk.h"

#include <deque>
#include <ranges>
#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Pelorix {
namespace {

Affine LocalAffine(const SceneObject& object) {
  const Vec3& scale = object.LocalScale();
  const Quat& rotation = object.LocalRotation();
  if (rotation == kNoRotation) return {{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
  // Only x and y are kept, so a turn out of the plane shortens an axis: 60 degrees about y halves
  // the width.
  return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, object.LocalPosition()};
}

// Walks one root canvas and then each canvas that was lifted out of it, noting the run of items that each
// gave.
class Walk {
 public:
  Walk(std::vector<UiItem>& items, bool forDrawing) : _items(items), _forDrawing(forDrawing) {}

  void AddRoot(const Canvas& root) {
    _root = &root;
    UiContext context{.rect = root.Area().LocalRect(), .forDrawing = _forDrawing};
    if (root.IsOnScreen()) context.style.clip = context.rect;
    _rootClip = context.style.clip;
    // The root is the first entry. It skips Visit(), since everything is measured in its own
    // space. Walking an entry may append more, and a deque keeps the references to its front valid
    // through that.
    for (_lifted = {{&root, context}}; !_lifted.empty(); _lifted.pop_front()) {
      auto& [canvas, inherited] = _lifted.front();
      size_t first = _items.size();
      VisitContents(canvas->Owner(), &canvas->Area(), inherited);
      _runs.push_back(
          {{root.IsOnScreen(), canvas->SortingLayer(), canvas->SortingOrder()}, first, _items.size()});
    }
  }

  void Sort() {
    if (std::ranges::is_sorted(_runs, {}, &Run::key)) return;
    // The sort is not stable by itself; the start index keeps runs of equal key in the order they
    // were walked. False sorts before true, which puts world canvases first.
    std::ranges::sort(_runs, {}, [](const Run& run) { return std::tuple(run.key, run.first, run.end); });
    static std::vector<UiItem> sorted;
    sorted.clear();
    for (const Run& run : _runs)
      sorted.insert(sorted.end(), _items.data() + run.first, _items.data() + run.end);
    _items.swap(sorted);
  }

 private:
  struct Run {
    std::tuple<bool, int, int> key;
    size_t first, end;
  };

  void Visit(const SceneObject& object, UiContext context) {
    UiRect* rect = UiRect::On(object);
    if (rect) {
      // Catches up when an ancestor without a rectangle has been given a new parent.
      rect->FitInto(context.rect);
      context.rect = rect->LocalRect();
    }
    context.style.toCanvas = context.style.toCanvas * LocalAffine(object);
    if (const Canvas* canvas = rect ? rect->GetParts().canvas : nullptr) {
      if (!canvas->IsEnabled()) return;
      context.hasRaycaster = false;
      if (canvas->OverridesSorting()) {
        // It escapes the clipping above it but keeps the rest of the style. toCanvas includes its
        // own transform by now, so its turn in AddRoot() must not apply that again.
        context.style.clip = _rootClip;
        _lifted.emplace_back(canvas, context);
        return;
      }
    }
    VisitContents(object, rect, context);
  }

  void VisitContents(const SceneObject& object, UiRect* rect, UiContext& context) {
    if (rect) {
      const UiRect::Parts& parts = rect->GetParts();
      // This loop ends before the first graphic is added, so a graphic may come before the
      // component that affects it.
      for (const UiComponent* part : parts.all) {
        if (part->IsEnabled()) part->Affect(context);
      }
      // Ends the whole branch, children included, but only when drawing: for touches the items
      // stay.
      if (_forDrawing && context.style.alpha <= 0) return;
      for (Graphic* graphic : parts.graphics) {
        if (!graphic->IsEnabled()) continue;
        bool takesTouches = context.hasRaycaster && context.groupsBlockTouches && graphic->BlocksTouches();
        _items.push_back({graphic, _root, context.style, takesTouches});
      }
    }
    for (const auto& child : object.RawChildren()) {
      if (child->IsActiveSelf()) Visit(*child, context);
    }
  }

  std::vector<UiItem>& _items;
  bool _forDrawing;
  const Canvas* _root = nullptr;
  Rect _rootClip;
  std::deque<std::pair<const Canvas*, UiContext>> _lifted;
  std::vector<Run> _runs;
};

}  // namespace

void CollectUiItems(std::vector<UiItem>& items, bool forDrawing) {
  items.clear();
  Walk walk(items, forDrawing);
  for (const Canvas* canvas : Canvas::All()) {
    if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) walk.AddRoot(*canvas);
  }
  walk.Sort();
}

const UiItem* HitUiItem(const std::vector<UiItem>& items, const Vec2& pixel) {
  return FrontUiItem(items, pixel, [](const UiItem& item) { return item.takesTouches; });
}

const UiItem* FrontUiItem(const std::vector<UiItem>& items, const Vec2& pixel,
                          const std::function<bool(const UiItem&)>& counts) {
  const Canvas* root = nullptr;
  Vec2 point(0);
  for (const UiItem& item : items | std::views::reverse) {
    if (!counts(item)) continue;
    if (item.root != root) {
      root = item.root;
      point = root->Area().ScreenToLocal(pixel);
    }
    // The clip is in the root's units, the touch rectangle in the graphic's own: with a scale of 2
    // and an offset of 100, x = 120 becomes 10.
    if (item.style.clip.Contains(point) &&
        item.graphic->TouchRect().Contains(item.style.toCanvas.Inverse(point))) {
      return &item;
    }
  }
  return nullptr;
}

}  // namespace Pelorix
