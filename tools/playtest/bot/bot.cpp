/*
 * Drives the playtest bot in turns over one shared, sorted list of habits, which fills as Habit
 * objects are constructed. A turn runs the first habit that reports it did something, or waits
 * briefly if none did. Controls are located by scanning the UI elements for a label or path.
 * Achieved both tallies a result and restarts the clock by which Play decides that the bot is
 * stuck.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_inspector.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "playtest/bot/learning.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr double kBreathSeconds = 0.3;
constexpr double kStuckSeconds = 240;

struct KnownHabit {
  Habit::Priority priority;
  std::string name;
  bool (*act)(Bot&);
};

// By priority and then by name, so that the order of linking changes nothing.
std::vector<KnownHabit>& Habits() {
  // Built on first use, because habits at namespace scope in other files may register before this
  // file's own globals are initialised.
  static std::vector<KnownHabit> habits;
  return habits;
}

bool IsMeant(const UiElement& element, std::string_view control) {
  // The slash added to both sides makes a match begin at a whole path segment: "Close" fits
  // "Shop/Close" but not "Shop/AutoClose".
  return element.text == control || ("/" + element.object->Path()).ends_with(fmt::format("/{}", control));
}

std::string VisibleTexts() {
  std::vector<std::string> texts;
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.kind == UiElement::Kind::Text && !element.covered) texts.push_back(element.text);
  }
  return Join(texts, " | ");
}

void PlayCommand(const CommandArguments& arguments) {
  const bool keyboard = arguments.Count() > 1 && arguments.Word(1) == "keyboard";
  Bot bot(keyboard ? Bot::Hands::Keyboard : Bot::Hands::Touch);
  PlayTutorial(bot);
  bot.Play(arguments.Number(0));
  fmt::print("bot played {} minutes: {}\n", arguments.Number(0), bot.Summary());
}

const PlaytestCommand kPlay("bot play", "MINUTES [keyboard]",
                            "finishes the tutorial, then plays like a person and prints what it achieved",
                            PlayCommand);

}  // namespace

Habit::Habit(const char* name, Priority priority, bool (*act)(Bot&)) {
  Habits().push_back({priority, name, act});
  // Sorting moves the entries, so no Habit may be constructed while TakeTurn is walking the list.
  std::ranges::sort(Habits(), {},
                    [](const KnownHabit& habit) { return std::tie(habit.priority, habit.name); });
}

void Bot::Play(double minutes) {
  // Without this a new bot would count from zero, and one that starts at 300 s would be given up
  // after its first turn.
  _lastProgressSeconds = GameTime::PreciseReal();
  const double end = GameTime::PreciseReal() + minutes * 60;
  while (GameTime::PreciseReal() < end) {
    TakeTurn();
    // Checked only between turns: with the last progress at 100 s, the bot gives up after the
    // first turn that ends at 340 s or later.
    if (GameTime::PreciseReal() - _lastProgressSeconds >= kStuckSeconds)
      GiveUp(fmt::format("for {} s", kStuckSeconds));
  }
}

void Bot::GiveUp(const std::string& where) const {
  throw PlaytestFailure(fmt::format(
      "the bot got stuck {}, after {}. Its last habit was \"{}\"; the screen is \"{}\" and shows: {}", where,
      Summary(), _lastHabit, GameBootstrapper::ScreenName(), VisibleTexts()));
}

void Bot::TakeTurn() {
  for (const KnownHabit& habit : Habits()) {
    if (!habit.act(*this)) continue;
    _lastHabit = habit.name;
    // Time must pass even when a habit took none.
    return Playtest::Step();
  }
  Playtest::Wait(kBreathSeconds);
}

namespace {

// The pixels of the frontmost control that is meant and can be pressed now.
std::optional<Rect> Pressable(std::string_view control) {
  std::optional<Rect> frontmost;
  for (const UiElement& element : UiInspector::Elements()) {
    const bool pressable = element.kind == UiElement::Kind::Tap && !element.covered && !element.disabled;
    // There is no early exit, as a later match replaces an earlier one; the result relies on
    // elements being listed from back to front.
    if (pressable && IsMeant(element, control)) frontmost = element.pixels;
  }
  return frontmost;
}

}  // namespace

std::optional<Vec2> Bot::Find(std::string_view control) {
  const std::optional<Rect> place = Pressable(control);
  return place ? std::optional(place->Center()) : std::nullopt;
}

bool Bot::Tap(std::string_view control) {
  // A player taps what has come to rest: what springs in or slides is tapped once it stands still, or has
  // gone.
  constexpr int kMostFrames = Playtest::kFramesPerSecond;
  std::optional<Rect> place = Pressable(control);
  // A control that disappears empties `place` and ends the loop, so nothing is tapped; one still
  // moving after the last frame is tapped where it was last seen.
  for (int frame = 0; place && frame < kMostFrames; ++frame) {
    Playtest::Step();
    const std::optional<Rect> next = Pressable(control);
    const bool still = next && next->min == place->min && next->max == place->max;
    place = next;
    if (still) break;
  }
  if (!place) return false;
  Playtest::Tap(place->Center());
  Playtest::Wait(kBreathSeconds);
  return true;
}

void Bot::Achieved(const std::string& what, int count) {
  _tallies[what] += count;
  if (OnAchieved) OnAchieved(what, count);
  // Read after the callback, so time spent there does not count towards being stuck.
  _lastProgressSeconds = GameTime::PreciseReal();
}

int Bot::Tally(const std::string& what) const { return _tallies.ValueOr(what, 0); }

std::string Bot::Summary() const {
  std::vector<std::string> tallies;
  for (const auto& [what, count] : _tallies) tallies.push_back(fmt::format("{} {}", count, what));
  return tallies.empty() ? "nothing achieved" : Join(tallies, ", ");
}

}  // namespace Pelorix
