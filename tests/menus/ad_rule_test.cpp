#include "menus/ads/ad_rule.h"

#include "gamedata/running_game.h"

namespace Pelorix {
namespace {

using AdRules = RunningGame;

TEST_F(AdRules, TheFirstCompletedSetIsActive) {
  const std::vector<AdConditionProgression> none;
  const auto tutorial = [](TutorialStepIds step, Comparison comparison) {
    return std::vector<AdConditionTutorial>{{step, comparison}};
  };
  AdRule rule{.ConditionSets = {
                  {"no list"},
                  {"no counter", std::vector<AdConditionProgression>{{ProgressionIds::None}}},
                  {"no step", none, tutorial(TutorialStepIds::None, Comparison::IsGreaterThan)},
                  {"early", none, tutorial(TutorialStepIds::Step10, Comparison::IsLessThan)},
              }};
  EXPECT_FALSE(rule.GetActiveConditionSet());

  rule.ConditionSets.push_back(
      {"late", none, tutorial(TutorialStepIds::Step10, Comparison::IsGreaterThanOrEqual)});
  rule.ConditionSets.push_back({"always", none});
  EXPECT_EQ(rule.GetActiveConditionSet()->Name, "late");
}

}  // namespace
}  // namespace Pelorix
