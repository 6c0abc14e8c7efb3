#pragma once

#include <functional>

// The steps of an attempt, each through the bot's own hands, for habits and tests to put together.
namespace Pelorix {

class Bot;

// Whether the player stands at a shore, and the cast button is lit.
bool CanCast();
// Casts when the marker is over an active spot, or else over open water. False when no cast came of it.
bool AimAndCast(Bot& bot);
// Plays the catching game to its end, with a person's lag and slips, and calls `eachFrame` after every frame
// of it. False when none is running.
bool ReelIn(Bot& bot, const std::function<void()>& eachFrame = {});
// Reads the catch panel and closes it. False when it is not up.
bool AdmireCatch(Bot& bot);

}  // namespace Pelorix
