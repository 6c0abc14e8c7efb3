#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

// The templates of a board: its two styles of cell, and a piece for each item.
class MergeWrapperScriptable : public Asset {
 public:
  struct MergePieces {
    static void Describe(Type<MergePieces>& type);

    // For whoever reads the table.
    std::string Name;
    MergeTier Tier = MergeTier::Tier0;
    Template Piece;
  };

  struct MergeClassPiece {
    static void Describe(Type<MergeClassPiece>& type);

    MergeClass Class = MergeClass::Class0;
    std::vector<MergePieces> Pieces;
  };

  static void Describe(Type<MergeWrapperScriptable>& type);

  // Logs an error when there is none.
  std::optional<Template> TryToGetMergePiecePrefab(MergeItem item) const;

  Template MergeObjectPrefab;
  Template MergeObjectPrefabStyle2;
  std::vector<MergeClassPiece> MergeClassPieces;
};

}  // namespace Pelorix::Tessels::Merge
