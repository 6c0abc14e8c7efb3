/*
 * Puts the icon of the piece's item on its sprite renderer in the first frame, asking MergeManager
 * for it.
 */
#include "modules/merge/merge_piece.h"

#include "engine/animation/animator.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite_renderer.h"
#include "modules/merge/merge_manager.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergePiece);

void MergePiece::Describe(Type<MergePiece>& type) {
  type.Field("_animator", &MergePiece::_animator)
      .Field("_mergeItem", &MergePiece::_mergeItem)
      .Field("_useSprite", &MergePiece::_useSprite)
      .Optional("_spriteRenderer", &MergePiece::_spriteRenderer);
}

void MergePiece::FirstFrame() {
  // The renderer is an optional field, but a template with _useSprite on must have one.
  if (_useSprite) _spriteRenderer->SetSprite(MergeManager::Instance()->GetIconForItem(_mergeItem));
}

}  // namespace Pelorix::Tessels::Merge
