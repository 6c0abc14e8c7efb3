#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "modules/merge/merge_cell.h"

namespace Pelorix::Tessels::Merge {

class MergeBoard2DView;

// Animates the cells and pieces of a view, plays the effects of a merge and moves the selection marker. The
// effects' templates must end themselves.
class MergeEffectHandler : public Component {
 public:
  static void Describe(Type<MergeEffectHandler>& type);

  Ref<SceneObject> EffectParent;
  Template MergeSuccessCornersEffect;
  Template MergeSuccessEffect;
  Template MergeObjectSelectedEffect;
  // From a cell's world position to its effects.
  Vec3 EffectOffset{0};
  // The marker.
  Ref<SceneObject> SelectedEffect;

 private:
  void Enabling() override;

  void OnCellObjectSet(const CellHandle& cell, bool fromMerge, bool fromLoad);
  void OnCellMergeSuccess(const CellHandle& from, const CellHandle& to);
  void OnObjectSelected(const CellHandle& cell);
  Vec3 EffectPosition(const CellHandle& cell) const;

  Ref<MergeBoard2DView> _mergeBoard2DView;
};

}  // namespace Pelorix::Tessels::Merge
