#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr double kTransitionSeconds = 2;

bool PressPlay(Bot&) {
  if (!Bot::Tap("Play")) return false;
  Playtest::Wait(kTransitionSeconds);
  return true;
}

const Habit kPressPlay("press Play", Habit::Priority::Idle, PressPlay);

}  // namespace

}  // namespace Pelorix
