#pragma once

// The arithmetic of the catching game.
namespace Pelorix {

// What a player's speed leaves of a game's length or of a fish's hit points: 1.2 leaves 80 %. At least 1.
float ShortenedBySpeed(float amount, float speed);

// The damage of the game's `tick`th second, counted from 1. It is random, but never leaves the fish with
// nothing before the last tick, which takes whatever is left.
int CreateFishDamage(int tick, float currentHP, float totalHP, float durationSeconds);

}  // namespace Pelorix
