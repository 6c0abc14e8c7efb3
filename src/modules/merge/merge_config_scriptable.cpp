/*
 * Binds a board's configuration to the field names of its data, checks the size and answers two
 * questions about the rules: whether a merge earns a bonus item, and how far a class can climb.
 * MergeManager asks the first after a successful merge and the second before permitting one. Both
 * answers rest on the numeric order of the tiers, where None lies below Tier0.
 */
#include "modules/merge/merge_config_scriptable.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "modules/merge/merge_item_config_scriptable.h"

namespace Pelorix::Tessels::Merge {

REGISTER_TYPE(MergeConfigScriptable);

void MergeResultCustom::Describe(Type<MergeResultCustom>& type) {
  type.Field("a", &MergeResultCustom::a)
      .Field("b", &MergeResultCustom::b)
      .Field("result", &MergeResultCustom::result);
}

void MergeConfigScriptable::AdditionalSpawnRule::Describe(Type<AdditionalSpawnRule>& type) {
  type.Field("requiredMergeTier", &AdditionalSpawnRule::requiredMergeTier)
      .Field("validMergeClasses", &AdditionalSpawnRule::validMergeClasses)
      .Field("classToSpawn", &AdditionalSpawnRule::classToSpawn)
      .Field("tierToSpawn", &AdditionalSpawnRule::tierToSpawn);
}

bool MergeConfigScriptable::AdditionalSpawnRule::AppliesTo(MergeItem merged) const {
  // With requiredMergeTier at Tier2 and only Class0 in validMergeClasses, a merged Class0Tier3
  // passes, while Class0Tier1 and Class1Tier3 do not. An empty class list matches nothing.
  return merged.Tier >= requiredMergeTier && std::ranges::count(validMergeClasses, merged.Class) > 0;
}

void MergeConfigScriptable::MergeResultCustomTree::Describe(Type<MergeResultCustomTree>& type) {
  type.Field("PossibleResults", &MergeResultCustomTree::PossibleResults);
}

void MergeConfigScriptable::MergeClassInfo::Describe(Type<MergeClassInfo>& type) {
  type.Field("Class", &MergeClassInfo::Class).Field("MaxTier", &MergeClassInfo::MaxTier);
}

void MergeConfigScriptable::Describe(Type<MergeConfigScriptable>& type) {
  type.Field("Height", &MergeConfigScriptable::Height)
      .Field("Width", &MergeConfigScriptable::Width)
      .Field("MergingType", &MergeConfigScriptable::MergingType)
      .Field("MergingStyle", &MergeConfigScriptable::MergingStyle)
      .Field("MergingRule", &MergeConfigScriptable::MergingRule)
      .Field("SwapPlacesWhenFailedToMerge", &MergeConfigScriptable::SwapPlacesWhenFailedToMerge)
      .Field("OverrideItemSpawningFromContainers", &MergeConfigScriptable::OverrideItemSpawningFromContainers)
      .Field("AdditionalSpawnRules", &MergeConfigScriptable::AdditionalSpawnRules)
      .Field("MergeResultTrees", &MergeConfigScriptable::MergeResultTrees)
      .Field("ClassConfigs", &MergeConfigScriptable::ClassConfigs)
      .Field("ItemConfigs", &MergeConfigScriptable::ItemConfigs);
}

void MergeConfigScriptable::Loaded() {
  // Both fields default to 0, so a size that was never set is refused like a negative one.
  if (Height <= 0 || Width <= 0) throw DataError("a merge board needs a positive Height and Width");
}

MergeTier MergeConfigScriptable::GetMaxTier(MergeClass mergeClass) const {
  // The first entry wins if a class is listed twice.
  const auto found = std::ranges::find(ClassConfigs, mergeClass, &MergeClassInfo::Class);
  // None is -1, so the caller's test that an item's tier is below the maximum fails even for
  // Tier0.
  return found == ClassConfigs.end() ? MergeTier::None : found->MaxTier;
}

}  // namespace Pelorix::Tessels::Merge
