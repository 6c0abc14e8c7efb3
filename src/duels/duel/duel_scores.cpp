#include "duels/duel/duel_scores.h"

#include "engine/platform/random.h"
#include "fishing/config/fish_config_scriptable.h"

namespace Pelorix {
namespace {

// The opponent's first score trails the player's by up to this much.
constexpr float kOpeningDeficit = 30;
// A smaller catch is never lowered, so an opponent who means to lose can still win.
constexpr int kLeastLoweredPoints = 90;

int FreshCatch(const FishConfigScriptable& species, int stars) {
  return species.CalculatePoints(species.CalculateWeight(stars));
}

}  // namespace

int AIScoreShaper::Shape(int target, const FishConfigScriptable& species, int points) const {
  const float toBeat = player.best.at(target);
  if (enemy.Total() == 0) {
    if (toBeat == 0) return FreshCatch(species, 1);
    return TruncateToInt(Clamp(Random::Range(toBeat - kOpeningDeficit, toBeat), 0.0f, toBeat));
  }
  if (strategy == AIStrategy::WinTwoUpdate) {
    if (toBeat == 0) return FreshCatch(species, Random::Range(1, 4));
    return TruncateToInt(toBeat * (1 + Random::Range(0.0f, winExceedScorePercentage) / 100));
  }
  if (float(points) < enemy.best.at(target)) return points;
  const float otherFish = enemy.best.at(1 - target);
  while (points >= kLeastLoweredPoints && otherFish + float(points) > player.Total()) {
    points -= Random::Range(2, 13);
  }
  return points;
}

}  // namespace Pelorix
