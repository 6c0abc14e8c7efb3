/*
 * Works out how speed shortens a catch and how much damage a fish takes in each second, with the
 * last second taking all that is left.
 */
#include "fishing/minigame/catch_rules.h"

#include "engine/core/math.h"
#include "engine/platform/random.h"

namespace Pelorix {

// Speed 1 changes nothing, a slower player gets more than the given amount, and from speed 2 on
// the floor of 1 applies.
float ShortenedBySpeed(float amount, float speed) { return std::max(amount * (2 - speed), 1.0f); }

int CreateFishDamage(int tick, float currentHP, float totalHP, float durationSeconds) {
  const float perTick = totalHP / durationSeconds;
  // With 100 hit points over 10 seconds, a normal tick is 10 give or take 5. Ticks 8 and 9 take a
  // half and three quarters of what is left, and tick 10 the rest.
  const float luck = Random::Range(-perTick / 2, perTick / 2);
  const auto second = static_cast<float>(tick);
  if (durationSeconds <= second) return TruncateToInt(currentHP);
  // Only a game of whole seconds ends on these two heavy blows.
  if (second == durationSeconds - 1) return TruncateToInt(0.75f * currentHP);
  if (second == durationSeconds - 2) return TruncateToInt(0.5f * currentHP);

  // Halved until it is less than what is left: a blow of 12 against 9 hit points becomes 6, and a
  // blow of 1 against 1 becomes 0.
  int damage = TruncateToInt(perTick + luck);
  while (damage > 0 && currentHP <= static_cast<float>(damage)) damage /= 2;
  return damage;
}

}  // namespace Pelorix
