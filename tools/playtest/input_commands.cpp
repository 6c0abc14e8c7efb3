/*
 * Gives scripts a player's hands, and control of the time that passes. Each command parses its
 * words and passes them to Playtest or straight to InputQueue; those that only queue an event play
 * a frame after it, so that the game has met it before the next command runs.
 */
#include "engine/platform/input.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

// Reads the words at `index` and the one after it, so 2 gives the second point of a drag.
Vec2 PointAt(const CommandArguments& arguments, int index = 0) {
  return Playtest::FromTopLeft(float(arguments.Number(index)), float(arguments.Number(index + 1)));
}

// Both words are checked before anything is queued, so a bad line leaves the keys alone. A key put
// down stays down until a later command lets it go.
void SetKey(const CommandArguments& arguments) {
  const auto key = ParseEnum<Key>(arguments.Word(0), true);
  if (!key) throw PlaytestFailure("there is no such key");
  if (arguments.Word(1) != "down" && arguments.Word(1) != "up") throw PlaytestFailure("expected down or up");
  InputQueue::SetKey(*key, arguments.Word(1) == "down");
  Playtest::Step();
}

void TypeText(const CommandArguments& arguments) {
  // Takes the rest of the line with its inner spaces, but a "; " would end it, as Run splits
  // there.
  InputQueue::Type(arguments.Text());
  Playtest::Step();
}

const PlaytestCommand kWait("wait", "SECONDS", "plays on",
                            [](const CommandArguments& arguments) { Playtest::Wait(arguments.Number(0)); });
const PlaytestCommand kSkip(
    "skip", "SECONDS", "as if the app had been suspended that long; less than 0 sets the device's clock back",
    [](const CommandArguments& arguments) { Playtest::Skip(arguments.Number(0)); });
const PlaytestCommand kPress("press", "X Y", "puts a finger down, in pixels from the top left",
                             [](const CommandArguments& arguments) { Playtest::Press(PointAt(arguments)); });
const PlaytestCommand kMove("move", "X Y", "moves the finger",
                            [](const CommandArguments& arguments) { Playtest::Move(PointAt(arguments)); });
const PlaytestCommand kRelease("release", "", "lifts the finger",
                               [](const CommandArguments&) { Playtest::Release(); });
const PlaytestCommand kDrag("drag", "X Y X Y", "drags one finger from the first point to the second",
                            [](const CommandArguments& arguments) {
                              Playtest::Drag(PointAt(arguments), PointAt(arguments, 2));
                            });
const PlaytestCommand kKey("key", "NAME down|up", "presses or lets go of a key", SetKey);
const PlaytestCommand kType("type", "TEXT", "types the text", TypeText);

}  // namespace
}  // namespace Pelorix
