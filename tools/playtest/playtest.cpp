/*
 * Drives the game on a simulated clock, and finds and runs the commands of a script. Static
 * PlaytestCommand objects enter themselves in one table, and Run looks up each line there. Time
 * moves on in Step, which Wait, Until and the finger gestures go through, and in the single jump
 * that Skip makes. Launch has to come before the stepping, since it sets the clock, the seed, the
 * screen and the save directory before the game starts.
 */
#include "playtest/playtest.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <new>

#include "app/launch.h"
#include "engine/core/format.h"
#include "engine/platform/application.h"
#include "engine/platform/clock.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/frame_loop.h"

namespace Pelorix {
namespace {

struct Command {
  std::string arguments;
  std::string does;
  void (*run)(const CommandArguments&);
};

using Commands = std::map<std::string, Command>;

// One entry for each frame since the last TakeFrameMilliseconds, which empties it.
std::vector<double> frameMilliseconds;

// The processor's time, which leaves out what other programs take.
double ThreadMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

// The table is made at its first use, because commands in other source files register during
// static initialisation, in an order that is not fixed.
Commands& TheCommands() {
  static Commands commands;
  return commands;
}

// Removed by the process that made it, and not by one forked from that.
struct TemporaryDirectory {
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (maker == getpid()) std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "fishing-game-XXXXXX";
  pid_t maker = getpid();
};

// Runs of spaces would leave empty words, which are dropped so that they do not shift the
// arguments.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

void RunCommand(const std::string& line) {
  // Backwards, so that a two-word name is tried before its first word.
  for (auto command = TheCommands().rbegin(); command != TheCommands().rend(); ++command) {
    // The name must be the whole line or be followed by a space, so "waiting" does not run "wait".
    // Names are tried from the end of the alphabet, where "bot sitting" comes before "bot".
    if (line != command->first && !line.starts_with(command->first + " ")) continue;
    return command->second.run(CommandArguments(std::string(Trim(line.substr(command->first.size())))));
  }
  std::vector<std::string> names;
  for (const auto& [name, command] : TheCommands()) names.push_back(name);
  throw PlaytestFailure(fmt::format("there is no such command; there are {}", Join(names, ", ")));
}

void PrintHelp(const CommandArguments&) {
  std::vector<std::pair<std::string, std::string>> lines;
  size_t widest = 0;
  for (const auto& [name, command] : TheCommands()) {
    // Finds the widest usage before anything is printed, so that the descriptions line up in one
    // column.
    const std::string& use = lines.emplace_back(Join({name, command.arguments}, " "), command.does).first;
    widest = std::max(widest, use.size());
  }
  for (const auto& [use, does] : lines) fmt::print("{:<{}}  {}\n", Trim(use), widest, does);
}

const PlaytestCommand kHelp("help", "", "lists every command with its arguments and what it does", PrintHelp);

}  // namespace

// The environment is read once, and later calls return the same seed. Unset or empty gives 1.
uint64_t Playtest::DefaultSeed() {
  static const uint64_t seed = [] {
    const char* named = std::getenv("FISHING_SEED");
    if (!named || !*named) return uint64_t(1);
    char* end = nullptr;
    const unsigned long long value = std::strtoull(named, &end, 10);
    // Anything left over after the digits, as in "12x", ends the program with status 2 instead of
    // running with half a number.
    if (*end != '\0') {
      fmt::print(stderr, "FISHING_SEED \"{}\" is no number\n", named);
      std::exit(2);
    }
    return uint64_t(value);
  }();
  return seed;
}

// Everything here has to be in place before LaunchGame, so that start-up already runs on the
// simulated time and the given seed.
void Playtest::Prepare(const Options& options) {
  const auto start = DateTime::Parse(options.utc);
  if (!start) throw PlaytestFailure(fmt::format("\"{}\" is no ISO time", options.utc));
  Clock::Simulate(start->Kind() == DateTimeKind::Local ? start->ToUtc() : *start);
  Clock::SimulateBoot(options.boot, TimeSpan::FromSeconds(options.uptime));
  Random::Seed(options.seed);
  const WindowSize size = WindowSize::Parse(options.size);
  Screen::Resize(size.width, size.height);
  Application::Configure({
      .dataDirectory = options.dataDirectory.empty() ? MakeTemporaryDirectory() : options.dataDirectory,
      .version = options.version,
      .debugBuild = options.debug,
  });
}

void Playtest::Launch(const Options& options) {
  Prepare(options);
  LaunchGame(options.scene);
  Step();
  // With a scene named, the "start" command runs after the first frame.
  if (!options.scene.empty()) Run("start");
}

std::string Playtest::MakeTemporaryDirectory() {
  // Held by pointer, because a growing vector would otherwise destroy its old entries, and with
  // them the directories on disk. They stay until the program ends.
  static std::vector<std::unique_ptr<TemporaryDirectory>> directories;
  std::string& path = directories.emplace_back(std::make_unique<TemporaryDirectory>())->path;
  // mkdtemp writes the name it chose over the X's, so `path` is right only after this call.
  if (!mkdtemp(path.data())) throw PlaytestFailure("could not make a temporary directory");
  return path;
}

void Playtest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so the update sees the new time. Only the update is measured.
    Clock::Advance(1.0 / kFramesPerSecond);
    const double start = ThreadMilliseconds();
    FrameLoop::Update();
    frameMilliseconds.push_back(ThreadMilliseconds() - start);
  }
}

void Playtest::Wait(double seconds) { Step(RoundToInt(seconds * kFramesPerSecond)); }

// The condition is tested before the first frame and again after the last, so one that already
// holds costs no time. A patience of 0 fails at once if it does not.
void Playtest::Until(const std::string& what, const std::function<bool()>& done, double patience) {
  for (int framesLeft = CeilToInt(patience * kFramesPerSecond); !done(); --framesLeft) {
    if (framesLeft <= 0) throw PlaytestFailure(fmt::format("waited {} s in vain for {}", patience, what));
    Step();
  }
}

void Playtest::Skip(double seconds) {
  // Fingers and keys do not stay down across the break. The time then passes in one jump with no
  // frames played, and one frame follows the return.
  InputQueue::CancelAll();
  Application::SetPaused(true);
  if (seconds >= 0) {
    Clock::Advance(seconds);
  } else {
    // Less than 0 only sets the calendar time back: -60 puts it a minute earlier.
    Clock::Simulate(Clock::UtcNow() - TimeSpan::FromSeconds(-seconds));
  }
  Application::SetPaused(false);
  Step();
}

void Playtest::Press(Vec2 position) {
  InputQueue::Press(0, position);
  Step();
}

void Playtest::Move(Vec2 position) {
  InputQueue::Move(0, position);
  Step();
}

void Playtest::Release() {
  InputQueue::Release(0);
  Step();
}

// Takes three frames: one down, one up, and one more for the game to respond.
void Playtest::Tap(Vec2 position) {
  Press(position);
  Release();
  Step();
}

void Playtest::Drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, even for 0 seconds. The last one lands exactly on `to`, as its share is 1.
  const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), 1);
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) Move(Lerp(from, to, float(frame) / float(frames)));
  Release();
}

Vec2 Playtest::FromTopLeft(float x, float y) { return {x, Screen::Size().y - y}; }

void Playtest::Run(const std::string& script) {
  // The split comes before the test for '#', so in "# one; two" the second part still runs.
  for (const std::string& text : Split(ReplaceAll(script, "; ", "\n"), '\n')) {
    const std::string line(Trim(text));
    if (line.empty() || line.starts_with('#')) continue;
    try {
      RunCommand(line);
    } catch (const std::bad_alloc&) {
      // Passed on as it is, because wrapping it would need memory and would hide its type from
      // main.
      throw;
    } catch (const std::exception& error) {
      // Puts the failing line in front of the message. The lines after it do not run.
      throw PlaytestFailure(fmt::format("{}: {}", line, error.what()));
    }
  }
}

std::vector<double> Playtest::TakeFrameMilliseconds() { return std::exchange(frameMilliseconds, {}); }

int CommandArguments::Count() const { return static_cast<int>(Words(_text).size()); }

std::string CommandArguments::Word(int index) const {
  if (index >= Count()) throw PlaytestFailure("an argument is missing");
  return Words(_text).at(index);
}

double CommandArguments::Number(int index) const {
  if (const auto number = ParseReal(Word(index))) return *number;
  throw PlaytestFailure(fmt::format("\"{}\" is no number", Word(index)));
}

// Runs during static initialisation, for commands defined at file scope. If a name is taken
// already, emplace keeps the first command and drops this one.
PlaytestCommand::PlaytestCommand(const char* name, const char* arguments, const char* does,
                                 void (*run)(const CommandArguments&)) {
  TheCommands().emplace(name, Command{arguments, does, run});
}

}  // namespace Pelorix
