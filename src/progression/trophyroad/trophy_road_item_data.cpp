/*
 * Divides the trophy road into one stretch of bar per step and works out how full each is. The
 * stretches meet half way between neighbouring steps, and LayOutTrophyRoad needs the steps sorted
 * for that. It then marks at most one cell as active and at most one as next.
 */
#include "progression/trophyroad/trophy_road_item_data.h"

#include <algorithm>

#include "engine/core/ordered_map.h"

namespace Pelorix {
namespace {

constexpr float kHalf = TrophyRoadItemData::kRequirementFill;

bool HoldsCurrentCount(const TrophyRoadItemData& item) {
  // Both ends count, so a count on a shared border fits two cells. The search below takes the
  // first.
  return item.CurrentTrophies >= item.TrophyLimitLeftBorder &&
         item.CurrentTrophies <= item.TrophyLimitRightBorder;
}

bool IsUnreached(const TrophyRoadItemData& item) { return item.BestReachedFill < kHalf; }

}  // namespace

float GetCellFillAmount(int trophyCount, int requiredTrophies, int trophyLimitLeftBorder,
                        int trophyLimitRightBorder) {
  // Testing the borders first also keeps the divisions below from dividing by zero. With borders
  // 50 and 200 around a requirement of 100, a count of 75 gives 0.25 and one of 150 gives 0.75.
  if (trophyCount >= trophyLimitRightBorder) return 1;
  if (trophyCount <= trophyLimitLeftBorder) return 0;
  const float beyond = float(trophyCount - requiredTrophies);
  if (beyond < 0) return (1 + beyond / float(requiredTrophies - trophyLimitLeftBorder)) * kHalf;
  return beyond / float(trophyLimitRightBorder - requiredTrophies) * kHalf + kHalf;
}

std::vector<TrophyRoadItemData> LayOutTrophyRoad(const std::vector<TrophyRoadRewardInfo>& steps,
                                                 int trophyCount, int maxReachedTrophyCount) {
  std::vector<TrophyRoadItemData> items;
  for (int i = 0; i < Count(steps); ++i) {
    const int required = steps.at(i).requiredTrophies;
    // The first bar starts at 0 trophies, and the last is as wide to the right as to the left.
    // Steps at 100 and 300 get bars from 0 to 200 and from 200 to 400.
    const int leftHalf = i == 0 ? required : (required - steps.at(i - 1).requiredTrophies) / 2;
    const int rightHalf =
        i + 1 == Count(steps) ? leftHalf : (steps.at(i + 1).requiredTrophies - required) / 2;
    const int left = required - leftHalf;
    const int right = required + rightHalf;
    items.push_back({.RewardConfig = steps.at(i),
                     .CurrentTrophies = trophyCount,
                     .TrophyLimitLeftBorder = left,
                     .TrophyLimitRightBorder = right,
                     .ReachedTrophyCount = maxReachedTrophyCount,
                     .ProgressFill = GetCellFillAmount(trophyCount, required, left, right),
                     .BestReachedFill = GetCellFillAmount(maxReachedTrophyCount, required, left, right)});
  }
  // A count beyond the last border leaves no cell active.
  if (const auto active = std::ranges::find_if(items, HoldsCurrentCount); active != items.end())
    active->IsActiveCell = true;
  if (const auto next = std::ranges::find_if(items, IsUnreached); next != items.end()) next->IsNext = true;
  return items;
}

}  // namespace Pelorix
