// Measures the game against its budgets. Each measure is one launch, in a process of its own.
#include <GLES3/gl3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "app/launch.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr double kSlowFrameSeconds = 0.05;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Of all threads. Unlike the clock, it says much the same on a busy machine as on an idle one.
double ProcessorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

std::string SavesAfterTutorial() {
  const std::string directory = Playtest::MakeTemporaryDirectory();
  Files::Write(directory + "/TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  Files::Write(directory + "/TesselTutorialDataObject", R"({"TutorialStage":29})");
  return directory;
}

// Opens the window, and from then on has every frame drawn into it. `shown` runs after each.
void DrawEveryFrame(std::function<void()> shown) {
  static const std::function<void()> afterFrame = std::move(shown);
  Window::Open(kGameName, 540, 960);
  static const FrameSystem drawing(
      FramePhase::PrepareDraw,
      [] {
        FrameLoop::Draw();
        Window::Present();
        glFinish();
        Window::PumpEvents();
        afterFrame();
      },
      std::numeric_limits<int>::max());
}

void PrintStats(const char* what) {
  fmt::print("  {}: ", what);
  Playtest::Run("stats");
}

void MeasureUpdates() {
  constexpr double kMinutes = 20;
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start; wait 1");
  for (const char* page : {"Shop", "Rods", "Lures", "Powers", "League", "Home"}) {
    Playtest::Run(fmt::format("tap {}Tab; wait 2", page));
  }
  PrintStats("start-up and menus");
  const auto start = SteadyClock::now();
  const double processorAtStart = ProcessorSeconds();
  Playtest::Run(fmt::format("bot play {}", kMinutes));
  fmt::print("  {:.0f} times real time; {:.0f} times by processor time\n",
             kMinutes * 60 / SecondsSince(start), kMinutes * 60 / (ProcessorSeconds() - processorAtStart));
  PrintStats("world");
}

void MeasureWindow() {
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start");
  static std::vector<double> frames;
  DrawEveryFrame([last = SteadyClock::now()]() mutable {
    frames.push_back(SecondsSince(last));
    last = SteadyClock::now();
  });
  const double processorAtStart = ProcessorSeconds();
  Playtest::Run("bot play 3");

  const auto slow = std::ranges::count_if(frames, [](double seconds) { return seconds > kSlowFrameSeconds; });
  std::ranges::sort(frames);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("  median {:.0f} frames a second; {:.2f}% of frames over 50 ms; peak memory {} MB\n",
             1 / frames.at(frames.size() / 2), 100.0 * double(slow) / double(frames.size()),
             usage.ru_maxrss / 1024);
  fmt::print("  {:.1f} ms of processor time a frame\n",
             1000 * (ProcessorSeconds() - processorAtStart) / double(frames.size()));
}

void MeasureLaunch() {
  const auto start = SteadyClock::now();
  Application::Configure({.dataDirectory = SavesAfterTutorial()});
  LaunchGame();
  DrawEveryFrame([] {});
  FrameLoop::Update();
  const double firstFrame = SecondsSince(start);
  while (GameBootstrapper::CurrentLoadingStatus() != GameBootstrapper::GameLoadingStatus::Done) {
    const auto nextFrame =
        SteadyClock::now() + std::chrono::microseconds(1'000'000 / Application::TargetFrameRate());
    FrameLoop::Update();
    std::this_thread::sleep_until(nextFrame);
  }
  fmt::print("  first frame after {:.2f} s, the menu after {:.2f} s; {:.2f} s of processor time\n",
             firstFrame, SecondsSince(start), ProcessorSeconds());
}

// Lets the bot answer whatever is in the way: rewards, offers, a challenge.
void TapWhenFree(Bot& bot, const char* control) {
  Playtest::Until(control, [&] {
    if (Bot::Tap(control)) return true;
    bot.TakeTurn();
    return false;
  });
}

void MakeTrip(Bot& bot) {
  // An hour brings back the energy that the trip costs.
  Playtest::Run("wait 2; skip 3600");
  TapWhenFree(bot, "Play");
  Playtest::Wait(8);
  TapWhenFree(bot, "OpenMenu");
  Playtest::Run("wait 1; tap Leave; wait 5");
}

void MeasureGrowth() {
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start");
  Bot bot;
  for (const int trips : {3, 50}) {
    for (int trip = 0; trip < trips; ++trip) MakeTrip(bot);
    PrintStats(fmt::format("{} trips later", trips).c_str());
  }
}

struct Measure {
  std::string_view name;
  const char* budget;
  void (*run)();
};

constexpr Measure kMeasures[] = {
    {"updates",
     "median 1 ms, p99 3 ms; world 60 calls and 40,000 triangles, menus 30 calls; 30 times real time",
     MeasureUpdates},
    {"window", "at 540x960, 30 frames a second, under 1% over 50 ms, 200 MB", MeasureWindow},
    {"launch", "0.6 s and 2 s", MeasureLaunch},
    {"trips", "between menu and world, no more objects and under 5 MB more", MeasureGrowth},
};

bool RunInOwnProcess(const Measure& measure) {
  fmt::print("{} (budget: {})\n", measure.name, measure.budget);
  std::fflush(stdout);
  if (fork() == 0) {
    Guarded(nullptr, measure.run);
    std::exit(Log::HasFaults() ? 1 : 0);
  }
  int status = -1;
  wait(&status);
  return status == 0;
}

}  // namespace
}  // namespace Pelorix

int main(int argc, char** argv) {
  using namespace Pelorix;
  if (argc == 1) return std::ranges::count_if(kMeasures, std::not_fn(RunInOwnProcess)) == 0 ? 0 : 1;
  const auto* named = std::ranges::find(kMeasures, argv[1], &Measure::name);
  if (argc == 2 && named != std::end(kMeasures)) return RunInOwnProcess(*named) ? 0 : 1;
  fmt::print(stderr, "usage: bench [updates|window|launch|trips]\n");
  return 2;
}
