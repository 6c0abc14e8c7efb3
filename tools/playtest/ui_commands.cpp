/*
 * Lets scripts tap, wait for and list what is on the screen, as UiInspector finds it and
 * GameBootstrapper names it. Commands that take a label pass their whole argument text through
 * Unquoted, so it may hold spaces. Failures leave as PlaytestFailure, which ends the script. The
 * listing gives centres in the coordinates that the tap command reads, so they can be used in a
 * script.
 */
#include "engine/core/format.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_inspector.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

// Lets a label with spaces be written with or without quotes.
std::string Unquoted(const std::string& text) {
  // The size check keeps a lone quote mark from counting as both the opening and the closing one.
  bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
  std::string label = isQuoted ? text.substr(1, text.size() - 2) : text;
  // Catches both no argument and an empty pair of quotes.
  if (label.empty()) throw PlaytestFailure("an argument is missing");
  return label;
}

void Tap(const CommandArguments& arguments) {
  // Only exactly two numbers are a position: "10 20" is one, while "Level 3" and "10 20 30" are
  // looked up as labels.
  if (arguments.Count() == 2 && ParseReal(arguments.Word(0)) && ParseReal(arguments.Word(1))) {
    return Playtest::Tap(Playtest::FromTopLeft(float(arguments.Number(0)), float(arguments.Number(1))));
  }
  std::optional<Vec2> place = UiInspector::Locate(Unquoted(arguments.Text()));
  if (!place) throw PlaytestFailure("nothing on the screen has that label or name");
  Playtest::Tap(*place);
}

void UntilText(const CommandArguments& arguments) {
  std::string text = Unquoted(arguments.Text());
  Playtest::Until("that text", [&] { return UiInspector::ShowsText(text); });
}

void UntilScreen(const CommandArguments& arguments) {
  const std::string name = Unquoted(arguments.Text());
  try {
    Playtest::Until("that screen", [&] { return GameBootstrapper::ScreenName() == name; });
  } catch (const PlaytestFailure& failure) {
    // The name is read after the wait has given up, so it tells where the game got stuck.
    throw PlaytestFailure(fmt::format("{}; it is {}", failure.what(), GameBootstrapper::ScreenName()));
  }
}

std::string Describe(const UiElement& element) {
  using enum UiElement::Kind;
  const SceneObject& object = *element.object;
  std::string line = element.kind == Text ? "text " : element.kind == Tap ? "tap " : "drag ";
  line += object.Parent() ? object.Parent()->Name() + "/" + object.Name() : object.Name();
  // Line breaks are escaped to keep each element on one line of output.
  if (!element.text.empty()) line += fmt::format(" \"{}\"", ReplaceAll(element.text, "\n", "\\n"));
  Vec2 center = element.pixels.Center(), size = element.pixels.Size();
  // Flips y to count from the top: on a screen 960 high, a centre at y 900 prints as 60.
  line += fmt::format(" at {:.0f} {:.0f} size {:.0f}x{:.0f}", center.x, Screen::Size().y - center.y, size.x,
                      size.y);
  if (element.disabled) line += " disabled";
  // Dimmed is a kind of covered, so it is printed in its place and never for an uncovered element.
  if (element.covered) line += element.dimmed ? " dimmed" : " covered";
  if (element.overflows) line += " OVERFLOWS";
  return line;
}

void ListUi(const CommandArguments&) {
  fmt::print("screen {}\n", GameBootstrapper::ScreenName());
  for (const UiElement& element : UiInspector::Elements()) fmt::print("{}\n", Describe(element));
}

const PlaytestCommand kTap("tap", "X Y | TEXT",
                           "taps pixels from the top left, or the centre of a visible label or named object",
                           Tap);
const PlaytestCommand kUntilText("until text", "TEXT",
                                 "plays until the text is on the screen; fails after 120 s of game time",
                                 UntilText);
const PlaytestCommand kUntilScreen("until screen", "NAME",
                                   "plays until that screen; fails after 120 s of game time", UntilScreen);
const PlaytestCommand kUi("ui", "", "prints the screen's name, then every visible text and tappable thing",
                          ListUi);

}  // namespace
}  // namespace Pelorix
