#pragma once

#include "engine/scene/component.h"
#include "modules/merge/merge_cell.h"
#include "modules/merge/merge_item.h"

namespace Pelorix {
class SpriteRenderer;
}  // namespace Pelorix

namespace Pelorix::Tessels::Merge {

// The component of a piece template: the picture of one kind of item.
class MergePiece : public Component, public IMergePiece {
 public:
  static void Describe(Type<MergePiece>& type);

  Ref<SceneObject> Piece() const override { return Owner(); }
  Ref<Animator> GetAnimator() const override { return _animator; }
  MergeItem Item() const { return _mergeItem; }

 private:
  void FirstFrame() override;

  Ref<Animator> _animator;
  MergeItem _mergeItem;
  // Off for a template that brings a look of its own in place of the item's icon.
  bool _useSprite = true;
  Ref<SpriteRenderer> _spriteRenderer;
};

}  // namespace Pelorix::Tessels::Merge
