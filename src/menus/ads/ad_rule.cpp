/*
 * Decides which reward an ad placement gives at the player's present progress. A rule asks its
 * condition sets in their listed order, a set asks its progression and tutorial conditions, and
 * each of these compares a live value with its stored one. Nothing is cached, so the answer can
 * change from one call to the next.
 */
#include "menus/ads/ad_rule.h"

#include <algorithm>

#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/counters/progression_manager.h"

namespace Pelorix {

void AdConditionProgression::Describe(Type<AdConditionProgression>& type) {
  type.Field("ProgressionId", &AdConditionProgression::ProgressionId)
      .Field("Comparison", &AdConditionProgression::Comparison)
      .Field("Value", &AdConditionProgression::Value);
}

// The live counter is the left side of the comparison and Value the right. A condition left at
// None fails before the ProgressionManager is asked.
bool AdConditionProgression::IsValid() const {
  return ProgressionId != ProgressionIds::None &&
         Compare(ProgressionManager::Instance()->GetCurrentProgression(ProgressionId), Comparison, Value);
}

void AdConditionTutorial::Describe(Type<AdConditionTutorial>& type) {
  type.Field("TutorialId", &AdConditionTutorial::TutorialId)
      .Field("Comparison", &AdConditionTutorial::Comparison);
}

// The current stage stands on the left and TutorialId on the right, so swapping them would turn an
// ordered comparison round.
bool AdConditionTutorial::IsValid() const {
  return TutorialId != TutorialStepIds::None && Compare(CurrentTutorialStage(), Comparison, TutorialId);
}

void AdConditionSet::Describe(Type<AdConditionSet>& type) {
  type.Field("Name", &AdConditionSet::Name)
      .Field("ProgressionConditions", &AdConditionSet::ProgressionConditions)
      .Field("TutorialConditions", &AdConditionSet::TutorialConditions)
      .Field("RewardId", &AdConditionSet::RewardId)
      .Field("SpinTheWheelRewardId", &AdConditionSet::SpinTheWheelRewardId);
}

// An empty list passes, as all_of holds for no elements, but a missing progression list fails.
// Missing tutorial conditions ask for nothing.
bool AdConditionSet::IsCompleted() const {
  return ProgressionConditions &&
         std::ranges::all_of(*ProgressionConditions, &AdConditionProgression::IsValid) &&
         (!TutorialConditions || std::ranges::all_of(*TutorialConditions, &AdConditionTutorial::IsValid));
}

std::string AdConditionSet::ToString() const {
  return fmt::format(
      "[AdRuleSet]: Name: {}, ProgressionConditions: {}, TutorialConditions: {}, RewardId: {}, "
      "SpinTheWheelRewardId: {}",
      Name, ProgressionConditions ? "AdConditionProgression[]" : "",
      TutorialConditions ? "AdConditionTutorial[]" : "", RewardId, SpinTheWheelRewardId);
}

void AdRule::Describe(Type<AdRule>& type) {
  type.Field("RewardedAdPlacement", &AdRule::RewardedAdPlacement)
      .Field("ConditionSets", &AdRule::ConditionSets);
}

// The order of the sets is their priority: one with an empty progression list and no tutorial
// conditions hides those after it. The result points into ConditionSets and lasts only until that
// vector changes.
const AdConditionSet* AdRule::GetActiveConditionSet() const {
  const auto found = std::ranges::find_if(ConditionSets, &AdConditionSet::IsCompleted);
  return found == ConditionSets.end() ? nullptr : &*found;
}

}  // namespace Pelorix
