/*
 * Describes the nested table of piece templates, by class and then by tier, and looks a template
 * up in it. The lookup walks the table from the start each time, and a miss gives an error in the
 * log and an empty result.
 */
#include "modules/merge/merge_wrapper_scriptable.h"

#include <algorithm>

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeWrapperScriptable);

void MergeWrapperScriptable::MergePieces::Describe(Type<MergePieces>& type) {
  type.Field("Name", &MergePieces::Name)
      .Field("Tier", &MergePieces::Tier)
      .Field("Piece", &MergePieces::Piece);
}

void MergeWrapperScriptable::MergeClassPiece::Describe(Type<MergeClassPiece>& type) {
  type.Field("Class", &MergeClassPiece::Class).Field("Pieces", &MergeClassPiece::Pieces);
}

void MergeWrapperScriptable::Describe(Type<MergeWrapperScriptable>& type) {
  type.Field("MergeObjectPrefab", &MergeWrapperScriptable::MergeObjectPrefab)
      .Field("MergeObjectPrefabStyle2", &MergeWrapperScriptable::MergeObjectPrefabStyle2)
      .Field("MergeClassPieces", &MergeWrapperScriptable::MergeClassPieces);
}

std::optional<Template> MergeWrapperScriptable::TryToGetMergePiecePrefab(MergeItem item) const {
  for (const MergeClassPiece& entry : MergeClassPieces) {
    if (entry.Class != item.Class) continue;
    const auto found = std::ranges::find(entry.Pieces, item.Tier, &MergePieces::Tier);
    // A class may have several entries: when this one lacks the tier, the loop goes on to the
    // next, and the first match wins.
    if (found != entry.Pieces.end()) return found->Piece;
  }
  Log::Error("Merge object not found class {}, tier {}", item.Class, item.Tier);
  return std::nullopt;
}

}  // namespace Pelorix::Tessels::Merge
