#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/reflect/asset.h"

namespace Pelorix::Tessels::Merge {

NAMED_ENUM(MergeClass, None = -1, Class0, Class1, Class2, Class3, Class4, Class5);
NAMED_ENUM(MergeTier, None = -1, Tier0, Tier1, Tier2, Tier3, Tier4, Tier5, Tier6, Tier7, Tier8, Tier9,
           Tier10);

// A kind of item: the chain that it belongs to, and how far along it stands. The default is no item.
struct MergeItem {
  static void Describe(Type<MergeItem>& type);
  // "Class0Tier1"
  std::string ToString() const;
  bool operator==(const MergeItem&) const = default;

  MergeClass Class = MergeClass::None;
  MergeTier Tier = MergeTier::None;
};

}  // namespace Pelorix::Tessels::Merge
