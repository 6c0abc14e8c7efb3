#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/type.h"
#include "framework/common/comparison.h"
#include "framework/tutorial/tutorial_step_ids.h"
#include "gamedata/ids/progression_ids.h"
#include "gamedata/ids/reward_ids.h"
#include "menus/ads/rewarded_ad_placement.h"

namespace Pelorix {

// Compares a progression counter with a value.
struct AdConditionProgression {
  static void Describe(Type<AdConditionProgression>& type);

  bool IsValid() const;

  ProgressionIds ProgressionId = ProgressionIds::None;
  Pelorix::Comparison Comparison{};
  int Value = 0;
};

// Compares the tutorial's stage with a step.
struct AdConditionTutorial {
  static void Describe(Type<AdConditionTutorial>& type);

  bool IsValid() const;

  TutorialStepIds TutorialId{};
  Pelorix::Comparison Comparison{};
};

// What an ad gives while all of these conditions hold.
struct AdConditionSet {
  static void Describe(Type<AdConditionSet>& type);

  // Never without a list of progression conditions; an empty one will do.
  bool IsCompleted() const;
  std::string ToString() const;

  std::string Name;
  std::optional<std::vector<AdConditionProgression>> ProgressionConditions;
  std::optional<std::vector<AdConditionTutorial>> TutorialConditions;
  RewardIds RewardId{};
  SpinTheWheelRewardIds SpinTheWheelRewardId{};
};

// Chooses the reward of one placement by how far the player has come.
struct AdRule {
  static void Describe(Type<AdRule>& type);

  // The first set that is completed, or null.
  const AdConditionSet* GetActiveConditionSet() const;

  Pelorix::RewardedAdPlacement RewardedAdPlacement{};
  std::vector<AdConditionSet> ConditionSets;
};

}  // namespace Pelorix
