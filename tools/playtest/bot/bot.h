#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/platform/random.h"

namespace Pelorix {

// Plays the game as a person would. It acts through input alone, and reads the game's state only to decide
// what to touch. All that it knows of the game is in its habits.
class Bot {
 public:
  enum class Hands { Touch, Keyboard };

  explicit Bot(Hands hands = Hands::Touch) : _hands(hands) {}

  // Throws PlaytestFailure, with what is on the screen, when it gets nowhere for minutes.
  void Play(double minutes);
  // Follows the most pressing habit that has something to do, or waits a moment.
  void TakeTurn();
  // Throws that failure. `where` goes on from "the bot got stuck".
  [[noreturn]] void GiveUp(const std::string& where) const;

  // Whether walking, casting and reeling are done by key. Menus are always touched.
  bool UsesKeyboard() const { return _hands == Hands::Keyboard; }
  // Its own whims, which leave the game's luck alone.
  RandomSequence& Whims() { return _whims; }

  // Where a control is that can be pressed now: by its label, its name or the end of its path ("Shop/Close").
  static std::optional<Vec2> Find(std::string_view control);
  // Taps it and takes a breath. False when it cannot be pressed now.
  static bool Tap(std::string_view control);

  // Records something achieved, in the plural: "fish caught". Only this counts as progress.
  void Achieved(const std::string& what, int count = 1);
  int Tally(const std::string& what) const;
  // "12 fish caught, 2 bags sold"
  std::string Summary() const;

  // Hears of each achievement as it comes. May be empty.
  std::function<void(const std::string& what, int count)> OnAchieved;

 private:
  Hands _hands;
  RandomSequence _whims;
  OrderedMap<std::string, int> _tallies;
  double _lastProgressSeconds = 0;
  std::string _lastHabit = "none";
};

// Something that the bot does whenever it can. Define one at namespace scope, in a file of its own.
struct Habit {
  // The first comes first.
  enum class Priority {
    Lesson,        // Does what the tutorial asks.
    Prompt,        // Answers a popup or screen that the habit knows.
    UnknownPopup,  // Closes any other.
    Busy,          // Goes on with what has begun: a fish on the line, a duel.
    Errand,        // Sells, pays, claims, upgrades.
    Pastime,       // Casts.
    Idle,          // Looks for somewhere to do that.
  };

  // `act` returns false at once when there is nothing for it to do. Otherwise it plays a few seconds at most,
  // so that a more pressing habit gets its turn, and leaves no finger or key down.
  Habit(const char* name, Priority priority, bool (*act)(Bot& bot));
};

}  // namespace Pelorix
