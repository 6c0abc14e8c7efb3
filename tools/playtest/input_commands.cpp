#include "engine/platform/input.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

Vec2 PointAt(const CommandArguments& arguments, int index = 0) {
  return Playtest::FromTopLeft(float(arguments.Number(index)), float(arguments.Number(index + 1)));
}

void SetKey(const CommandArguments& arguments) {
  const auto key = ParseEnum<Key>(arguments.Word(0), true);
  if (!key) throw PlaytestFailure("there is no such key");
  if (arguments.Word(1) != "down" && arguments.Word(1) != "up") throw PlaytestFailure("expected down or up");
  InputQueue::SetKey(*key, arguments.Word(1) == "down");
  Playtest::Step();
}

void TypeText(const CommandArguments& arguments) {
  InputQueue::Type(arguments.Text());
  Playtest::Step();
}

const PlaytestCommand kWait("wait",
                            [](const CommandArguments& arguments) { Playtest::Wait(arguments.Number(0)); });
const PlaytestCommand kSkip("skip",
                            [](const CommandArguments& arguments) { Playtest::Skip(arguments.Number(0)); });
const PlaytestCommand kPress("press",
                             [](const CommandArguments& arguments) { Playtest::Press(PointAt(arguments)); });
const PlaytestCommand kMove("move",
                            [](const CommandArguments& arguments) { Playtest::Move(PointAt(arguments)); });
const PlaytestCommand kRelease("release", [](const CommandArguments&) { Playtest::Release(); });
const PlaytestCommand kDrag("drag", [](const CommandArguments& arguments) {
  Playtest::Drag(PointAt(arguments), PointAt(arguments, 2));
});
const PlaytestCommand kKey("key", SetKey);
const PlaytestCommand kType("type", TypeText);

}  // namespace
}  // namespace Pelorix
