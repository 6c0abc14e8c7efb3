/*
 * Registers the component and binds its three actions by name; their bodies in the header are
 * empty, so a click changes nothing.
 */
#include "app/debug/debug_timed_chests.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(DebugTimedChests);

void DebugTimedChests::Describe(Type<DebugTimedChests>& type) {
  type.Action("AddChest", &DebugTimedChests::AddChest)
      .Action("ReduceChestTimer", &DebugTimedChests::ReduceChestTimer)
      .Action("ResetTimedChestCounter", &DebugTimedChests::ResetTimedChestCounter);
}

}  // namespace Pelorix
