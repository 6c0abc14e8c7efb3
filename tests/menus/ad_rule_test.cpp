/*
 * Checks how an AdRule picks one of its condition sets, and how reports made to AdsManager reach
 * the events that game code listens to. The first test grows one rule's list and asks again after
 * growing it, so the order of the sets matters. The second runs a table of report methods, each
 * paired with its event and the number of calls a listener should get per report.
 */
#include "menus/ads/ad_rule.h"

#include <filesystem>

#include "gamedata/running_game.h"
#include "menus/ads/ad_network.h"
#include "menus/ads/ads_manager.h"

namespace Pelorix {
namespace {

using AdRules = RunningGame;

// The first four sets must each stay inactive for a reason of their own, because a single
// completed one among them would already be returned by the first check.
TEST_F(AdRules, TheFirstCompletedSetIsActive) {
  // An empty list differs from one that is left out: "late" is built with this empty list and
  // counts as completed, while "no list", which has no list given, does not.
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

  // "late" mirrors "early": same step, opposite comparison, so exactly one of the two can hold at
  // a given stage. It is put before "always" to show that the earlier set in the list wins.
  rule.ConditionSets.push_back(
      {"late", none, tutorial(TutorialStepIds::Step10, Comparison::IsGreaterThanOrEqual)});
  rule.ConditionSets.push_back({"always", none});
  EXPECT_EQ(rule.GetActiveConditionSet()->Name, "late");
}

using AdReports = RunningGame;

TEST_F(AdReports, ArePassedOnAndFailuresOfNoLoadAreIgnored) {
  const Ref<AdsManager> ads = AdsManager::Instance();
  AdNetwork network(ads);
  using Report = void (AdsManager::*)(AdNetwork&, const std::string&);
  // The last number is the calls expected per report. A failure to load gives 0, so its listener
  // must stay silent even when failures reach the maximum count; the other reports give 1 and must
  // be passed on every time.
  const std::tuple<Report, AdsManager::AdEvent&, int> kReports[] = {
      {&AdsManager::RewardedAdCacheSuccess, AdsManager::OnRewardedAdAvailable, 1},
      {&AdsManager::RewardedAdCacheFailed, AdsManager::OnRewardedAdNotAvailable, 0},
      {&AdsManager::RewardedAdViewStarted, AdsManager::OnRewardedAdDisplayStarted, 1},
      {&AdsManager::RewardedAdViewClicked, AdsManager::OnRewardedAdClicked, 1},
      {&AdsManager::RewardedAdViewSuccess, AdsManager::OnRewardedAdDisplaySuccess, 1},
      {&AdsManager::RewardedAdViewCancelled, AdsManager::OnRewardedAdDisplayCancelled, 1},
      {&AdsManager::InterstitialAdCacheFailed, AdsManager::OnInterstitialAdNotAvailable, 0},
      {&AdsManager::InterstitialAdViewSuccess, AdsManager::OnInterstitialAdDisplaySuccess, 1},
  };
  for (const auto& [report, event, perReport] : kReports) {
    int heard = 0;
    // The listener captures this round's counter by reference, so it has to be cancelled before
    // the round ends and the counter goes out of scope.
    Subscription subscription = event.Subscribe(ads.Get(), [&](const std::string&) { ++heard; });
    for (int i = 0; i < AdsManager::AD_CACHE_MAXIMUM_FAIL_COUNT; ++i)
      std::invoke(report, *ads, network, "Here");
    subscription.Cancel();
    EXPECT_EQ(heard, perReport * AdsManager::AD_CACHE_MAXIMUM_FAIL_COUNT);
  }
  // The record is not registered, so the save that a watched ad asks for writes nothing.
  EXPECT_FALSE(std::filesystem::exists(_options.dataDirectory + "/" + AdsManager::TESSEL_SAVE_FILE_NAME));
}

}  // namespace
}  // namespace Pelorix
