/*
 * Registers a starting board and the items in it with the reflection system, giving the name of
 * each stored field: column, row, class and tier for an item.
 */
#include "modules/merge/board_state_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(BoardStateScriptable);

void BoardStateScriptable::ItemOnBoard::Describe(Type<ItemOnBoard>& type) {
  type.Field("xCoord", &ItemOnBoard::xCoord)
      .Field("yCoord", &ItemOnBoard::yCoord)
      .Field("mergeClass", &ItemOnBoard::mergeClass)
      .Field("mergeTier", &ItemOnBoard::mergeTier);
}

void BoardStateScriptable::Describe(Type<BoardStateScriptable>& type) {
  type.Field("items", &BoardStateScriptable::items);
}

}  // namespace Pelorix::Tessels::Merge
