#pragma once

#include <array>

#include "duels/ai/ai_difficulty.h"

namespace Pelorix {

class FishConfigScriptable;

// A duel is fought with this many lures, each of which has one target fish.
inline constexpr int kDuelLureCount = 2;

// One side's best points for each target fish.
struct DuelScores {
  float Total() const { return best.at(0) + best.at(1); }

  std::array<float, kDuelLureCount> best{};
};

// The opponent's catches count for what suits its strategy, so that a duel stays close.
struct AIScoreShaper {
  // What a catch of the target fish of lure `target` counts for.
  int Shape(int target, const FishConfigScriptable& species, int points) const;

  AIStrategy strategy{};
  float winExceedScorePercentage = 0;
  DuelScores player;
  DuelScores enemy;
};

}  // namespace Pelorix
