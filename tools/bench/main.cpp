// Measures the game against its budgets. Each measure is one launch, in a process of its own.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "app/launch.h"
#include "engine/net/http_request.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/savegame/encoding.h"
#include "menus/shop/iap_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "recording/library/deserializer.h"
#include "recording/library/recording.h"
#include "recording/library/serializer.h"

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

constexpr size_t kMebibyte = 1 << 20;

// Plays from the launch until the menu is up, with this remote answer.
void LaunchWithAnswer(const std::string& directory, const std::string& answer) {
  HttpRequest::SetResponder([answer](const HttpMessage&) { return HttpResponse{200, answer}; });
  Application::Configure({.dataDirectory = directory});
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = "http://localhost/config";
  LaunchGame();
  while (GameBootstrapper::CurrentLoadingStatus() != GameBootstrapper::GameLoadingStatus::Done) {
    const auto nextFrame =
        SteadyClock::now() + std::chrono::microseconds(1'000'000 / Application::TargetFrameRate());
    FrameLoop::Update();
    std::this_thread::sleep_until(nextFrame);
  }
}

// A shop catalogue of a mebibyte, every entry of which can be sold.
void MeasureCatalogue() {
  std::string answer = "{";
  int entries = 0;
  for (; answer.size() < kMebibyte - 200; ++entries) {
    answer += fmt::format(R"("iap_f{0}":{{"enabled":1,"iapId":"coinpack1","price":{0},"currencyId":1,)"
                          R"("payouts":[{{"payoutId":1,"subtype":"Coin","value":1}}]}},)",
                          entries);
  }
  answer.back() = '}';
  const auto start = SteadyClock::now();
  LaunchWithAnswer(SavesAfterTutorial(), answer);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("  a shop of {} entries in {} kB: the menu after {:.2f} s; {:.2f} s of processor time, {} MB\n",
             entries, answer.size() / 1000, SecondsSince(start), ProcessorSeconds(), usage.ru_maxrss / 1024);
  if (std::ssize(IapManager::Instance()->Purchases()) < entries)
    Log::Write(LogLevel::Fault, "the catalogue was not taken");
}

bool InOwnProcess(void (*run)()) {
  std::fflush(stdout);
  if (fork() == 0) {
    Guarded(nullptr, run);
    std::exit(Log::HasFaults() ? 1 : 0);
  }
  int status = -1;
  wait(&status);
  return status == 0;
}

// Start-up with a save and a remote answer of a mebibyte each, then with a shop catalogue of a mebibyte, and
// recordings of many megabytes, some false.
void MeasureReaders() {
  const std::string directory = SavesAfterTutorial();
  std::string claimed = R"({"ClaimedRewards":{)";
  for (int step = 0; claimed.size() < kMebibyte * 3 / 4; ++step) claimed += fmt::format(R"("{}":0,)", step);
  claimed.back() = '}';
  const std::string save = Encoding::Base64Encode(claimed + "}");
  Files::Write(directory + "/TesselMetaTrophyRoadDataObject", save);
  std::string answer = "{";
  for (int key = 0; answer.size() < kMebibyte - 20; ++key) answer += fmt::format(R"("key_{}":{},)", key, key);
  answer.back() = '}';

  if (!InOwnProcess(MeasureCatalogue)) Log::Write(LogLevel::Fault, "the shop could not be measured");
  const auto start = SteadyClock::now();
  LaunchWithAnswer(directory, answer);
  fmt::print(
      "  a save of {} kB and a remote answer of {} kB: the menu after {:.2f} s; {:.2f} s of processor time\n",
      save.size() / 1000, answer.size() / 1000, SecondsSince(start), ProcessorSeconds());
  if (Files::Read(directory + "/TesselMetaTrophyRoadDataObject") != save ||
      RemoteManager::Instance()->GetInt("key_7", 0) != 7)
    Log::Write(LogLevel::Fault, "the save or the answer was not taken");

  using namespace Pendrake;
  Recording recording;
  const auto boat = SceneObject::Create("Boat");
  recording.AddObjectToBeRecorded(*boat, "Boat");
  for (int frame = 0; frame < 200'000; ++frame) {
    boat->SetPosition({frame, std::sin(float(frame)), 0});
    recording.RecordFrame(float(frame) / 30);
  }
  const std::string& name = SerializableType::NameOf(recording);
  const std::string header = char(name.size()) + name + std::string("\1\0\0\0", 4);
  const auto count = [](int number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
  constexpr int kTinyObjects = 60 * kMebibyte / RecordObject::kLeastBytes;
  std::string tinyObjects;
  for (int object = 0; object < kTinyObjects; ++object)
    tinyObjects += std::string(RecordObject::kLeastBytes, '\0');
  const std::string screen(8, '\0'), zeros(8 * kMebibyte, '\0');
  const std::pair<const char*, std::string> streams[] = {
      {"a recording", Serializer::SerializeToBytes(recording)},
      {"zeros behind a claim of two billion events", header + screen + count(0) + count(INT_MAX) + zeros},
      {"zeros behind a claim of 90,000 events", header + screen + count(0) + count(90'000) + zeros},
      {"tiny objects behind a claim of two billion",
       header + screen + count(INT_MAX) + count(1) + tinyObjects},
      {"tiny objects, truly counted", header + screen + count(kTinyObjects) + count(1) + tinyObjects},
  };
  Log::SetPrintedLevel(LogLevel::Error);
  const auto held = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  for (const auto& [what, bytes] : streams) {
    const size_t heldBefore = held();
    const double processorBefore = ProcessorSeconds();
    const auto read = Deserializer::DeserializeFromBytes(bytes);
    fmt::print("  {} of {:.1f} MB: read in {:.2f} s of processor time, and held in {:.1f} MB\n", what,
               double(bytes.size()) / 1e6, ProcessorSeconds() - processorBefore,
               (double(held()) - double(heldBefore)) / 1e6);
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
    {"readers",
     "the menu after 2 s, as at launch, also with a shop of a mebibyte; a recording under 0.5 s and held in "
     "twice its size",
     MeasureReaders},
};

bool RunInOwnProcess(const Measure& measure) {
  fmt::print("{} (budget: {})\n", measure.name, measure.budget);
  return InOwnProcess(measure.run);
}

}  // namespace
}  // namespace Pelorix

int main(int argc, char** argv) {
  using namespace Pelorix;
  if (argc == 1) return std::ranges::count_if(kMeasures, std::not_fn(RunInOwnProcess)) == 0 ? 0 : 1;
  const auto* named = std::ranges::find(kMeasures, argv[1], &Measure::name);
  if (argc == 2 && named != std::end(kMeasures)) return RunInOwnProcess(*named) ? 0 : 1;
  fmt::print(stderr, "usage: bench [updates|window|launch|trips|readers]\n");
  return 2;
}
