/*
 * Gathers the layouts that need arranging and runs them in batches. A mark climbs to the top of
 * its unbroken chain of layouts, so one pass from that root covers the whole chain. Flush arranges
 * the waiting roots, and marks made meanwhile for other roots wait for the next round.
 */
#include "engine/ui/ui_layout.h"

#include <unordered_set>

#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

// Arranging one chain can resize another. Layouts that never settle carry on in the next frame.
constexpr int kMaxRounds = 12;

const FrameSystem kBeforeFirstFrames(FramePhase::BeforeFirstFrames, &UiLayout::Flush);
const FrameSystem kBeforeDrawing(FramePhase::Layout, &UiLayout::Flush);

std::vector<Ref<SceneObject>> dirtyRoots;
// The ids of dirtyRoots, so that a mark costs the same however many roots wait.
std::unordered_set<uint64_t> dirtyIds;
const SceneObject* arranging = nullptr;

bool HasLayout(const SceneObject& object) {
  UiRect* rect = UiRect::On(object);
  return rect && std::ranges::any_of(rect->GetParts().layouts, &Component::IsEnabled);
}

// Stops at the first object without an enabled layout. Layouts further down form a chain with a
// root of its own.
void Arrange(SceneObject& object, int axis) {
  if (!object.IsActiveInHierarchy() || !HasLayout(object)) return;
  // A copy, so a layout that adds or removes others while it runs does not upset the loop.
  const std::vector<LayoutController*> layouts = UiRect::On(object)->GetParts().layouts;
  for (bool ownRect : {true, false}) {
    for (LayoutController* layout : layouts) {
      if (layout->IsEnabled() && layout->SizesOwnRect() == ownRect)
        Guarded(layout, [&] { layout->Arrange(axis); });
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) Arrange(*object.RawChildren()[i], axis);
}

}  // namespace

void LayoutController::LayoutChanged() { UiLayout::MarkDirty(Owner()); }

void UiLayout::MarkDirty(SceneObject& object) {
  // What is inactive is marked when it is enabled.
  if (!object.IsActiveInHierarchy()) return;
  SceneObject* root = &object;
  while (root->RawParent() && HasLayout(*root->RawParent())) root = root->RawParent();
  // Arranging a chain resizes its own objects, which mark it again. Were those marks kept, the
  // chain would stay dirty until the rounds ran out.
  if (root == arranging || !HasLayout(*root)) return;
  Ref<SceneObject> ref(root);
  if (dirtyIds.insert(ref.Id()).second) dirtyRoots.push_back(std::move(ref));
}

void UiLayout::Flush() {
  // A layout that asks for a flush while it is being arranged gets none, as the outer one is still
  // running.
  if (arranging) return;
  for (int round = 0; round < kMaxRounds && !dirtyRoots.empty(); ++round) {
    // Cleared together with the list, or a root marked again during this round would be taken for
    // one already waiting.
    dirtyIds.clear();
    for (const Ref<SceneObject>& root : std::exchange(dirtyRoots, {})) {
      if (!root) continue;
      arranging = root.Get();
      // The whole chain gets its widths before any height, since a height may depend on the width,
      // as with wrapped text.
      for (int axis : {0, 1}) Arrange(*root, axis);
      arranging = nullptr;
    }
  }
}

std::optional<float> UiLayout::PreferredSize(const SceneObject& object, int axis) {
  std::optional<float> best;
  int bestPriority = 0;
  for (const auto& component : object.RawComponents()) {
    auto* source = component->IsEnabled() ? dynamic_cast<const SizeSource*>(component.get()) : nullptr;
    if (!source || (best && source->SizePriority() < bestPriority)) continue;
    std::optional<float> size = source->PreferredSize(axis);
    if (!size) continue;
    // Equal priorities take the larger wish, a higher one replaces it: 30 and 50 at priority 0
    // give 50, then 20 at priority 1 gives 20. A source without a wish changes nothing.
    best = best && source->SizePriority() == bestPriority ? std::max(*best, *size) : *size;
    bestPriority = source->SizePriority();
  }
  return best;
}

}  // namespace Pelorix
