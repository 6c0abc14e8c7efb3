#pragma once

#include <optional>
#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

// What a spawner holds. Each spawner on the board works on a copy, whose described fields are saved with it.
// This base is not registered on purpose: a save may name its three kinds and no other.
class MergeSpawnerScriptableBase : public Asset {
 public:
  // Looks without taking: only ItemSpawned does that, once the item has found a cell.
  virtual std::optional<MergeItem> GetNextItem() { return std::nullopt; }
  virtual void ItemSpawned() {}
  virtual bool IsEmpty() const { return true; }
  virtual void Recharge() {}
};

}  // namespace Pelorix::Tessels::Merge
