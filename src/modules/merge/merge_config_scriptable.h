#pragma once

#include <vector>

#include "modules/merge/merge_item.h"

namespace Pelorix::Tessels::Merge {

class MergeItemConfigScriptable;

NAMED_ENUM(MergeType, None, Merge2X);
NAMED_ENUM(MergeStyle, None, OnTop);
NAMED_ENUM(MergeRule, None, Custom, SameClassSameTier);

// A recipe of the Custom rule, which is not implemented.
struct MergeResultCustom {
  static void Describe(Type<MergeResultCustom>& type);

  MergeItem a;
  MergeItem b;
  MergeItem result;
};

// The size, the rules and the items of one board.
class MergeConfigScriptable : public Asset {
 public:
  // A merge whose result is of one of these classes, and of this tier or higher, grants a bonus item.
  struct AdditionalSpawnRule {
    static void Describe(Type<AdditionalSpawnRule>& type);
    bool AppliesTo(MergeItem merged) const;

    MergeTier requiredMergeTier = MergeTier::Tier0;
    std::vector<MergeClass> validMergeClasses;
    MergeClass classToSpawn = MergeClass::Class0;
    MergeTier tierToSpawn = MergeTier::Tier0;
  };

  struct MergeResultCustomTree {
    static void Describe(Type<MergeResultCustomTree>& type);

    std::vector<MergeResultCustom> PossibleResults;
  };

  struct MergeClassInfo {
    static void Describe(Type<MergeClassInfo>& type);

    MergeClass Class = MergeClass::None;
    MergeTier MaxTier = MergeTier::Tier2;
  };

  static void Describe(Type<MergeConfigScriptable>& type);
  void Loaded() override;

  // None for a class that is not listed, which therefore never merges.
  MergeTier GetMaxTier(MergeClass mergeClass) const;

  int Height = 0;
  int Width = 0;
  MergeType MergingType = MergeType::Merge2X;
  MergeStyle MergingStyle = MergeStyle::OnTop;
  MergeRule MergingRule = MergeRule::SameClassSameTier;
  bool SwapPlacesWhenFailedToMerge = true;
  // Leaves the tap on a ready spawner to a listener of MergeManager::OnTryToSpawnFromThis.
  bool OverrideItemSpawningFromContainers = false;
  std::vector<AdditionalSpawnRule> AdditionalSpawnRules;
  std::vector<MergeResultCustomTree> MergeResultTrees;
  std::vector<MergeClassInfo> ClassConfigs;
  std::vector<Shared<MergeItemConfigScriptable>> ItemConfigs;
};

}  // namespace Pelorix::Tessels::Merge
