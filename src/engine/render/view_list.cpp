/*
 * Collects what one camera draws and adds up its cost. Both FindStillWorld and Add cull against
 * the view, so that must be set before either is called.
 */
#include "engine/render/view_list.h"

#include "engine/render/overlay.h"
#include "engine/render/still_world.h"

namespace Pelorix {

// The land and scenery pointers stay, since FindStillWorld empties those lists itself.
void ViewList::Clear() {
  sea.reset();
  inSight.reset();
  solids.Clear();
  translucents.Clear();
  shadows.Clear();
  effects.Clear();
  overCanvases.Clear();
}

void ViewList::FindStillWorld() {
  lands.clear();
  scenery.clear();
  StillWorld::Get().FindVisible(view, lands, scenery);
}

void ViewList::Add(const ModelInstance& instance) {
  // An alpha of 0 is dropped, 0.5 goes to the translucents, and 1 to the solids.
  if (instance.look.tint.a <= 0 || !view.Sees(instance.WorldBounds())) return;
  (instance.look.tint.a < 1 ? translucents : solids).Add(instance);
}

bool ViewList::HasEdgesToSmooth() const {
  return !lands.empty() || !scenery.empty() || !solids.IsEmpty() || !translucents.IsEmpty();
}

void ViewList::Count(DrawCost& cost) const {
  const auto count = [&](const ModelBatch* batch) {
    if (!batch->IsEmpty()) cost.AddCall(batch->TriangleCount());
  };
  std::ranges::for_each(lands, count);
  std::ranges::for_each(scenery, count);
  count(&solids);
  count(&translucents);
  // The sea is a single square, made of two triangles.
  if (sea) cost.AddCall(2);
  for (const EffectBatch* batch : {&shadows, &effects, &overCanvases}) batch->Count(cost);
}

}  // namespace Pelorix
