#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace Pelorix {

// A script's command that could not do what it was asked.
class PlaytestFailure : public EngineError {
 public:
  using EngineError::EngineError;
};

// The real game on a simulated clock, without a window, played through touches and keys. A process runs it
// once.
class Playtest {
 public:
  static constexpr int kFramesPerSecond = 30;
  static constexpr double kPatienceSeconds = 120;

  struct Options {
    // A temporary one when empty.
    std::string dataDirectory;
    // 1, unless FISHING_SEED names another: a test that needs one draw sets it, and every other test holds
    // for any seed, which a run of the suite under another FISHING_SEED shows.
    uint64_t seed = DefaultSeed();
    std::string size = "540x960";
    std::string utc = "2030-05-01T09:00:00Z";
    // The device's boot and the seconds since it began, which tell the time between two launches on the same
    // boot; with no boot, the device's boot clock is unknown, as if it restarted before every launch.
    std::string boot;
    double uptime = 0;
    bool debug = false;
    std::string scene;
    // Empty for the build's own.
    std::string version;
  };

  static uint64_t DefaultSeed();

  // Sets up the simulated platform with nothing running on it.
  static void Prepare(const Options& options);
  // Prepares, and starts the game. With a scene it also plays through start-up.
  static void Launch(const Options& options);
  // A new directory that is removed when this process ends.
  static std::string MakeTemporaryDirectory();

  static void Step(int frames = 1);
  static void Wait(double seconds);
  // Steps until `done` holds; throws PlaytestFailure, saying `what` never came, when patience runs out.
  static void Until(const std::string& what, const std::function<bool()>& done,
                    double patience = kPatienceSeconds);
  // As if the app had been suspended that long; less than 0, as if the device's clock had been set back that
  // far while it was, with no time passing.
  static void Skip(double seconds);

  // Positions are the engine's: pixels from the bottom left. Each of these plays the frames that it takes.
  static void Press(Vec2 position);
  static void Move(Vec2 position);
  static void Release();
  static void Tap(Vec2 position);
  static void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
  // From a script's coordinates, which count from the top left.
  static Vec2 FromTopLeft(float x, float y);

  // Runs commands, separated by line breaks or "; ". Throws PlaytestFailure at the first that fails.
  static void Run(const std::string& script);

  // How long each frame since the last call took to update.
  static std::vector<double> TakeFrameMilliseconds();
};

// What the frames since the last call cost, and what is held now; `stats` prints it.
struct FrameCosts {
  size_t frames = 0;
  double medianMilliseconds = 0;
  double p99Milliseconds = 0;
  // The most of any one frame.
  int drawCalls = 0;
  int triangles = 0;
  int objects = 0;
  double residentMegabytes = 0;
};
FrameCosts TakeFrameCosts();

// What follows a command's name.
class CommandArguments {
 public:
  explicit CommandArguments(std::string text) : _text(std::move(text)) {}

  const std::string& Text() const { return _text; }
  int Count() const;
  // These two throw PlaytestFailure when the word is missing or no number.
  std::string Word(int index) const;
  double Number(int index) const;

 private:
  std::string _text;
};

// Adds a command to the scripts' language. Define one at namespace scope. A name may be two words: "until
// screen". `help` lists every command with its arguments and what it does:
// `const PlaytestCommand kWait("wait", "SECONDS", "plays on", Wait);`
struct PlaytestCommand {
  PlaytestCommand(const char* name, const char* arguments, const char* does,
                  void (*run)(const CommandArguments& arguments));
};

}  // namespace Pelorix
