/*
 * Plays at random, to bring the game into states that no script thought of. For each action the
 * command first notes where the game is, then lets the monkey pick one habit by weight and carry
 * it out through Playtest and InputQueue, with a short random pause after it. The places, each
 * named once and in alphabetical order, are printed at the end.
 */
#include <set>

#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_inspector.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

constexpr Key kKeys[] = {Key::Escape, Key::Space, Key::W,      Key::A,
                         Key::S,      Key::D,     Key::Return, Key::Backspace};
constexpr const char* kWords[] = {"Finn", " ", "<b>", "{0}", "Åsa ∞", "\"/\\"};

// Plays like a child with the phone. Most taps aim at something, so that it gets deep into the menus.
class Monkey {
 public:
  void Act() {
    // The shares are percentages and have to add up to 100: with less, some draws would do
    // nothing, and with more, the last habits would come up too seldom or not at all.
    static constexpr std::pair<int, void (Monkey::*)()> kHabits[] = {
        {45, &Monkey::TapSomething}, {6, &Monkey::TapTwice}, {8, &Monkey::TapAnywhere},
        {4, &Monkey::TapTwoAtOnce},  {13, &Monkey::Drag},    {9, &Monkey::Hold},
        {6, &Monkey::PressKey},      {1, &Monkey::Type},     {6, &Monkey::Idle},
        {2, &Monkey::Suspend}};
    int percent = _random.Range(0, 100);
    for (const auto& [share, habit] : kHabits) {
      // Takes off shares until the number falls below 0. A draw of 50 leaves 5 after the first
      // share and -1 after the second, so it taps twice.
      percent -= share;
      if (percent >= 0) continue;
      (this->*habit)();
      break;
    }
    Playtest::Step(_random.Range(0, 12));
  }

 private:
  void TapSomething() { Playtest::Tap(Target()); }
  void TapAnywhere() { Playtest::Tap(Anywhere()); }
  void Idle() { Playtest::Wait(_random.Range(0.5f, 4.0f)); }
  // The exponent is drawn evenly, so short and long breaks are equally likely by scale: from 1
  // second to 100000, which is over a day.
  void Suspend() { Playtest::Skip(std::pow(10.0f, _random.Range(0.0f, 5.0f))); }

  void TapTwice() {
    // Chosen once, so the second tap lands on the same spot even if the first has changed the
    // screen.
    Vec2 place = Target();
    Playtest::Tap(place);
    Playtest::Tap(place);
  }

  void TapTwoAtOnce() {
    // Only queued, and the press after it plays the frame, so both fingers go down in the same
    // one. They are lifted in the same way.
    InputQueue::Press(1, Target());
    Playtest::Press(Target());
    InputQueue::Release(1);
    Playtest::Release();
  }

  void Drag() {
    Vec2 from = _random.Value() < 0.5f ? Target() : Anywhere();
    Vec2 to = Anywhere();
    Playtest::Drag(from, to, _random.Range(0.1f, 1.0f));
  }

  void Hold() {
    Playtest::Press(Target());
    Playtest::Wait(_random.Range(0.2f, 2.5f));
    Playtest::Release();
  }

  void PressKey() {
    Key key = kKeys[_random.Range(0, int(std::size(kKeys)))];
    InputQueue::SetKey(key, true);
    // At least one frame, so that the game sees the key held before it goes up.
    Playtest::Step(_random.Range(1, 40));
    InputQueue::SetKey(key, false);
    Playtest::Step();
  }

  void Type() {
    InputQueue::Type(kWords[_random.Range(0, int(std::size(kWords)))]);
    Playtest::Step();
  }

  Vec2 Anywhere() { return Screen::Size() * Vec2{_random.Value(), _random.Value()}; }

  // The middle of a random element that is neither plain text nor covered, or any point when there
  // is none.
  Vec2 Target() {
    std::vector<UiElement> targets = UiInspector::Elements();
    std::erase_if(targets, [](const UiElement& element) {
      return element.kind == UiElement::Kind::Text || element.covered;
    });
    return targets.empty() ? Anywhere() : targets[_random.Range(0, int(targets.size()))].pixels.Center();
  }

  // Follows the run's seed, and after that leaves the game's own luck alone.
  RandomSequence _random{uint64_t(Random::Range(1, std::numeric_limits<int>::max()))};
};

// The open popup, or else the screen.
std::string Place() {
  const Ref<Popup> popup =
      PopupManager::InstanceExists() ? PopupManager::Instance()->GetActivePopup() : nullptr;
  return popup ? ReplaceAll(popup->Owner().Name(), "(Clone)", "") : GameBootstrapper::ScreenName();
}

const PlaytestCommand kMonkey(
    "monkey", "COUNT",
    "makes random taps, drags, holds, keys and pauses; prints the screens and popups it was at",
    [](const CommandArguments& arguments) {
      Monkey monkey;
      std::set<std::string> places;
      // The place is noted before each action, so the one that the last action leads to is not in
      // the list.
      for (int left = TruncateToInt(arguments.Number(0)); left > 0; --left) {
        places.insert(Place());
        monkey.Act();
      }
      fmt::print("monkey was at: {}\n", Join({places.begin(), places.end()}, ", "));
    });

}  // namespace
}  // namespace Pelorix
