#pragma once

#include <optional>

#include "engine/core/math.h"

// Getting about the islands by joystick or keys, for habits and tests to put together.
namespace Pelorix {

class Bot;

// Whether the player is in the world and free to move, with room on the joystick for a thumb.
bool CanWalk();
// False for a place behind a locked gate.
bool CanBeWalkedTo(const Vec3& place);
// Follows the way to `goal` for `seconds` at most. True once the player is there, or as near as one can get.
bool WalkTowards(Bot& bot, const Vec3& goal, double seconds = 3);
// Turns on the spot, as far as the bot's hands allow.
void Face(Bot& bot, const Vec3& direction);
// The first place from where the player stands along that line, within a short walk, from which one can cast
// onwards in that direction.
std::optional<Vec3> ShoreTowards(const Vec3& direction);
// Heads for a shore nearby from which one can cast, and faces the water there. False when it sees none.
bool WalkToShore(Bot& bot);
// Where one stands to sell at the market of that island. Throws, naming the island, when it has none.
Vec3 MarketPadOf(int islandId);

}  // namespace Pelorix
