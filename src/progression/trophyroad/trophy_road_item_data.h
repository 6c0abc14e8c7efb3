#pragma once

#include <functional>
#include <vector>

#include "progression/trophyroad/trophy_road_config_scriptable.h"

namespace Pelorix {

// What one cell of the trophy road shows.
struct TrophyRoadItemData {
  // The step's requirement stands at the middle of its bar.
  static constexpr float kRequirementFill = 0.5f;

  TrophyRoadRewardInfo RewardConfig;
  int CurrentTrophies = 0;
  // The counts at the two ends of its bar, half way to the neighbouring steps.
  int TrophyLimitLeftBorder = 0;
  int TrophyLimitRightBorder = 0;
  // The best count.
  int ReachedTrophyCount = 0;
  // For the current count and for the best one.
  float ProgressFill = 0;
  float BestReachedFill = 0;
  // The first step that the best count has not reached.
  bool IsNext = false;
  // Its bar holds the current count.
  bool IsActiveCell = false;
  bool Claimed = false;
};

// How the cells report to their strip.
struct TrophyRoadContext {
  int SelectedIndex = -1;
  // While it holds, steps do not claim themselves: the tutorial is waiting for another claim, and their
  // popups would come up under its highlight. May be empty.
  std::function<bool()> HoldsAutoClaims;
  // With the cell's index.
  std::function<void(int)> OnCellClicked;
  // With the step's id.
  std::function<void(int)> OnCellRewardClaimed;
};

float GetCellFillAmount(int trophyCount, int requiredTrophies, int trophyLimitLeftBorder,
                        int trophyLimitRightBorder);
// An item for each of the sorted steps, none of them claimed.
std::vector<TrophyRoadItemData> LayOutTrophyRoad(const std::vector<TrophyRoadRewardInfo>& steps,
                                                 int trophyCount, int maxReachedTrophyCount);

}  // namespace Pelorix
