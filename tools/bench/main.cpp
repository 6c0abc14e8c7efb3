// Measures the game against its budgets. Each measure is one launch, in a process of its own, and says of
// each figure whether it keeps to its budget. The short form does less of each, and only shows that every
// measure runs through and comes out.
#include <GLES3/gl3.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/launch.h"
#include "engine/net/http_request.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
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

// The printed lines and the budget texts say 50 ms in words, so they have to change along with
// this.
constexpr double kSlowFrameSeconds = 0.05;

// Set in main before the first fork, so that every child process inherits it.
bool shortForm = false;
// Figures of this process over their budgets.
int figuresOver = 0;

// The full form's amount of work, or the short form's.
template <class T>
T Amount(T full, T brief) {
  return shortForm ? brief : full;
}

enum class Bound { AtMost, AtLeast };

// Prints a figure beside the limit that its budget sets, and whether it keeps to it.
void Judge(std::string_view figure, double value, Bound bound, double limit, std::string_view unit) {
  // A value equal to its limit is within budget, whichever way the bound runs.
  const bool within = bound == Bound::AtMost ? value <= limit : value >= limit;
  // Counts in the process that measures. The parent learns of it through the exit status that
  // InOwnProcess makes of it.
  if (!shortForm && !within) ++figuresOver;
  // Rounds for print alone; the judgement uses the full value. So 200.3 against a limit of 200
  // prints as 200 and is still over budget, while 0.6 prints as 0.60.
  const auto number = [](double x) {
    return std::abs(x) >= 100 || x == std::round(x) ? fmt::format("{:.0f}", x) : fmt::format("{:.2f}", x);
  };
  fmt::print("    {}: {} {}, {} {} {}: {}\n", figure, number(value), unit,
             bound == Bound::AtMost ? "at most" : "at least", number(limit), unit,
             shortForm ? "not judged in the short form"
             : within  ? "within budget"
                       : "OVER BUDGET");
}

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Of all threads. Unlike the clock, it says much the same on a busy machine as on an idle one.
double ProcessorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

// A new directory at each call, so no measure starts from what another one saved. The files hold
// plain JSON, under the names that the game's saves have.
std::string SavesAfterTutorial() {
  const std::string directory = Playtest::MakeTemporaryDirectory();
  Files::Write(directory + "/TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  Files::Write(directory + "/TesselTutorialDataObject", R"({"TutorialStage":29})");
  return directory;
}

// Opens the window, and from then on has every frame drawn into it. `shown` runs after each.
void DrawEveryFrame(std::function<void()> shown) {
  // Static, so that the captureless function below can reach it and it lasts as long as the frame
  // system does. It is set once: a second call in the same process would keep the first function.
  static const std::function<void()> afterFrame = std::move(shown);
  Window::Open(kGameName, 540, 960);
  static const FrameSystem drawing(
      FramePhase::PrepareDraw,
      [] {
        FrameLoop::Draw();
        Window::Present();
        // Waits until the graphics commands are carried out. Without it, drawing still under way
        // would be left out of this frame's time and fall into a later one.
        glFinish();
        Window::PumpEvents();
        afterFrame();
      },
      std::numeric_limits<int>::max());
}

FrameCosts PrintStats(const char* what) {
  const FrameCosts costs = TakeFrameCosts();
  fmt::print(
      "  {}: frames={} frame_ms_median={:.3f} frame_ms_p99={:.3f} draw_calls={} triangles={} objects={} "
      "rss_mb={:.1f}\n",
      what, costs.frames, costs.medianMilliseconds, costs.p99Milliseconds, costs.drawCalls, costs.triangles,
      costs.objects, costs.residentMegabytes);
  return costs;
}

// Tours the menus first, then lets the bot play, and judges the two apart. No window is opened
// here, so the time goes into updates and not into presenting frames.
void MeasureUpdates() {
  const double minutes = Amount(20.0, 0.5);
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start; wait 1");
  for (const char* page : {"Shop", "Rods", "Lures", "Powers", "League", "Home"}) {
    Playtest::Run(fmt::format("tap {}Tab; wait 2", page));
  }
  const FrameCosts menus = PrintStats("start-up and menus");
  fmt::print(
      "    (a budget of their own: these frames include start-up's, which load the game, so their 99th "
      "percentile is not judged)\n");
  Judge("median frame in the menus", menus.medianMilliseconds, Bound::AtMost, 1, "ms");
  Judge("draw calls in the menus", menus.drawCalls, Bound::AtMost, 30, "calls");
  // Both clocks start after the menus, so that start-up and the tour do not count towards the
  // speed.
  const auto start = SteadyClock::now();
  const double processorAtStart = ProcessorSeconds();
  Playtest::Run(fmt::format("bot play {}", minutes));
  // Game time over processor time. Twenty minutes are 1,200 seconds: played in 30 seconds of
  // processor time they give 40, and the limit of 30 allows 40 seconds.
  const double byProcessor = minutes * 60 / (ProcessorSeconds() - processorAtStart);
  fmt::print("  {:.0f} times real time; {:.0f} times by processor time\n", minutes * 60 / SecondsSince(start),
             byProcessor);
  const FrameCosts world = PrintStats("world");
  Judge("median frame in the world", world.medianMilliseconds, Bound::AtMost, 1, "ms");
  Judge("99th percentile frame in the world", world.p99Milliseconds, Bound::AtMost, 3, "ms");
  Judge("draw calls in the world", world.drawCalls, Bound::AtMost, 60, "calls");
  Judge("triangles in the world", world.triangles, Bound::AtMost, 40'000, "triangles");
  // The clock's figure depends on what else the machine runs.
  Judge("speed by processor time", byProcessor, Bound::AtLeast, 30, "times real time");
}

void MeasureWindow() {
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start");
  // Static, because the function handed to DrawEveryFrame outlives this one and may still be
  // called for a frame after it returns.
  static std::vector<double> frames;
  // The lambda keeps the time of the previous frame in itself. Its clock starts before the window
  // opens, so the first entry includes the opening.
  DrawEveryFrame([last = SteadyClock::now()]() mutable {
    frames.push_back(SecondsSince(last));
    last = SteadyClock::now();
  });
  // Read once the window is open, so that opening it does not count towards the processor time a
  // frame.
  const double processorAtStart = ProcessorSeconds();
  Playtest::Run(fmt::format("bot play {}", Amount(3.0, 0.3)));

  const auto slow = std::ranges::count_if(frames, [](double seconds) { return seconds > kSlowFrameSeconds; });
  // Puts the median in the middle: of five frames it is the one at index 2, and of an even number
  // the upper of the middle two. The count of slow frames above does not depend on the order.
  std::ranges::sort(frames);
  // Linux gives ru_maxrss in kilobytes, hence the division by 1024. It is the highest that this
  // process has reached, not what it holds now.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("  median {:.0f} frames a second; {:.2f}% of frames over 50 ms; peak memory {} MB\n",
             1 / frames.at(frames.size() / 2), 100.0 * double(slow) / double(frames.size()),
             usage.ru_maxrss / 1024);
  fmt::print("  {:.1f} ms of processor time a frame\n",
             1000 * (ProcessorSeconds() - processorAtStart) / double(frames.size()));
  Judge("median frame rate", 1 / frames.at(frames.size() / 2), Bound::AtLeast, 30, "frames a second");
  Judge("frames over 50 ms", 100.0 * double(slow) / double(frames.size()), Bound::AtMost, 1, "%");
  Judge("peak memory", double(usage.ru_maxrss) / 1024, Bound::AtMost, 200, "MB");
}

void MeasureLaunch() {
  // Starts before the configuration, so writing the two small saves counts as well.
  const auto start = SteadyClock::now();
  Application::Configure({.dataDirectory = SavesAfterTutorial()});
  LaunchGame();
  DrawEveryFrame([] {});
  // Drawing is set up by now, so this first update also draws, and its figure includes opening the
  // window.
  FrameLoop::Update();
  const double firstFrame = SecondsSince(start);
  while (GameBootstrapper::CurrentLoadingStatus() != GameBootstrapper::GameLoadingStatus::Done) {
    // Keeps the loop to the game's own frame rate, as the figure for the menu is by the clock. At
    // 60 frames a second a frame gets 16,666 microseconds; when an update takes longer, the sleep
    // returns at once.
    const auto nextFrame =
        SteadyClock::now() + std::chrono::microseconds(1'000'000 / Application::TargetFrameRate());
    FrameLoop::Update();
    std::this_thread::sleep_until(nextFrame);
  }
  const double menu = SecondsSince(start);
  // The processor time counts from the fork, since a child process starts with none of its
  // parent's.
  fmt::print("  first frame after {:.2f} s, the menu after {:.2f} s; {:.2f} s of processor time\n",
             firstFrame, menu, ProcessorSeconds());
  Judge("first frame", firstFrame, Bound::AtMost, 0.6, "s");
  Judge("the menu", menu, Bound::AtMost, 2, "s");
}

// Lets the bot answer whatever is in the way: rewards, offers, a challenge.
void TapWhenFree(Bot& bot, const char* control) {
  // The tap is tried before the bot's turn, so the bot does nothing once the control can be
  // tapped. Each failed tap gives it one turn to clear the way.
  Playtest::Until(control, [&] {
    if (Bot::Tap(control)) return true;
    bot.TakeTurn();
    return false;
  });
}

// Goes from the menu into the world and back. It has to end in the menu, because the next trip
// begins by tapping Play there.
void MakeTrip(Bot& bot) {
  // An hour brings back the energy that the trip costs.
  Playtest::Run("wait 2; skip 3600");
  TapWhenFree(bot, "Play");
  Playtest::Wait(8);
  TapWhenFree(bot, "OpenMenu");
  Playtest::Run("wait 1; tap Leave; wait 5");
}

// Counts the object itself and everything below it: a root with two children, one of which has a
// child, gives 4.
int CountObjects(const SceneObject& object) {
  int count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

// Every object that the game makes is in a scene. The others are the originals of templates, read once when
// first used: a later trip may be the first to meet a tournament's end or a promotion.
int ObjectsInScenes() {
  int count = 0;
  for (const auto& root : Scenes::Roots()) count += CountObjects(*root);
  return count;
}

// Compares two states of one process. The first trips load what is loaded once and set the base
// line; what the later ones add on top is growth.
void MeasureGrowth() {
  Playtest::Launch({.dataDirectory = SavesAfterTutorial()});
  Playtest::Run("start");
  Bot bot;
  std::vector<FrameCosts> costs;
  std::vector<int> inScenes;
  int made = 0;
  for (const int trips : {Amount(3, 1), Amount(50, 1)}) {
    // The count of trips runs on over both rounds, so the full form reports after 3 and after 53,
    // and the short one after 1 and after 2.
    for (int trip = 0; trip < trips; ++trip, ++made) MakeTrip(bot);
    costs.push_back(PrintStats(fmt::format("after {} trips", made).c_str()));
    inScenes.push_back(ObjectsInScenes());
    fmt::print("    {} objects in the scenes; the rest are the originals of the templates read so far\n",
               inScenes.back());
  }
  // One object more after the fifty later trips is already over budget; fewer objects are within
  // it.
  Judge("objects in the scenes gained by the later trips", inScenes[1] - inScenes[0], Bound::AtMost, 0,
        "objects");
  // Over fifty trips, 5 MB leaves about 0.1 MB for each.
  Judge("memory gained by the later trips", costs[1].residentMegabytes - costs[0].residentMegabytes,
        Bound::AtMost, 5, "MB");
}

constexpr size_t kMebibyte = 1 << 20;

// Plays from the launch until the menu is up, with this remote answer.
void LaunchWithAnswer(const std::string& directory, const std::string& answer) {
  // Answers every request the same way, without a network. It has to be in place before
  // LaunchGame, as the game asks for its configuration while it loads.
  HttpRequest::SetResponder([answer](const HttpMessage&) { return HttpResponse{200, answer}; });
  Application::Configure({.dataDirectory = directory});
  // Comes after Configure, which settles the directories, and before LaunchGame. Whether the
  // answer got through shows in the callers' checks once the menu is up.
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = "http://localhost/config";
  LaunchGame();
  while (GameBootstrapper::CurrentLoadingStatus() != GameBootstrapper::GameLoadingStatus::Done) {
    const auto nextFrame =
        SteadyClock::now() + std::chrono::microseconds(1'000'000 / Application::TargetFrameRate());
    FrameLoop::Update();
    std::this_thread::sleep_until(nextFrame);
  }
}

// A shop catalogue of a mebibyte of distinct products, every one of which can be sold.
void MeasureCatalogue() {
  std::string answer = "{";
  int entries = 0;
  // An entry takes fewer than 200 bytes, so the answer ends a little short of a mebibyte and never
  // past it.
  for (; answer.size() < kMebibyte - 200; ++entries) {
    // One number makes the key, the product and the price, so no two entries are alike. The
    // doubled braces come out as single ones.
    answer += fmt::format(R"("iap_f{0}":{{"enabled":1,"iapId":"coinpack_f{0}","price":{0},"currencyId":1,)"
                          R"("payouts":[{{"payoutId":1,"subtype":"Coin","value":1}}]}},)",
                          entries);
  }
  // Turns the comma after the last entry into the brace that closes the object.
  answer.back() = '}';
  const auto start = SteadyClock::now();
  LaunchWithAnswer(SavesAfterTutorial(), answer);
  const double menu = SecondsSince(start);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("  a shop of {} entries in {} kB: the menu after {:.2f} s; {:.2f} s of processor time, {} MB\n",
             entries, answer.size() / 1000, menu, ProcessorSeconds(), usage.ru_maxrss / 1024);
  // A catalogue refused or cut short would make for a quick menu. The fault turns this measure's
  // outcome into Fault, whatever the time was.
  if (std::ranges::count_if(IapManager::Instance()->Purchases(), [](const Shared<Purchase>& purchase) {
        return purchase->Id.starts_with("coinpack_f");
      }) != entries)
    Log::Write(LogLevel::Fault, "the catalogue was not taken whole");
  Judge("the menu with that shop", menu, Bound::AtMost, 2, "s");
}

// The values serve as exit statuses. InOwnProcess takes Over as the highest valid one, so an
// outcome added after it needs that check changed too.
enum class Outcome { Within = 0, Fault = 1, Over = 2 };

// The child's exit status is its outcome.
Outcome InOwnProcess(void (*run)()) {
  // Text left in the buffer would be copied into the child and printed by both processes.
  std::fflush(stdout);
  if (fork() == 0) {
    Guarded(nullptr, run);
    std::fflush(stdout);
    // A fault outranks a figure over budget, since figures from a run that failed say little.
    // Exiting here keeps the child out of the parent's loop over the measures.
    std::exit(static_cast<int>(Log::HasFaults()  ? Outcome::Fault
                               : figuresOver > 0 ? Outcome::Over
                                                 : Outcome::Within));
  }
  // With -1 left in place, as when the fork or the wait fails, WIFEXITED is false and the outcome
  // is Fault. The same goes for a child ended by a signal.
  int status = -1;
  // Takes whichever child ends, which is enough because a process here starts no second child
  // before the first is done.
  wait(&status);
  if (WIFEXITED(status) && WEXITSTATUS(status) <= static_cast<int>(Outcome::Over))
    return static_cast<Outcome>(WEXITSTATUS(status));
  return Outcome::Fault;
}

// Start-up with a save and a remote answer of a mebibyte each, then with a shop catalogue of a mebibyte, and
// recordings of many megabytes, some false.
void MeasureReaders() {
  const std::string directory = SavesAfterTutorial();
  std::string claimed = R"({"ClaimedRewards":{)";
  // Base64 makes four characters of three bytes, so three quarters of a mebibyte, 786,432 bytes,
  // become a save of about 1,048,576.
  for (int step = 0; claimed.size() < kMebibyte * 3 / 4; ++step) claimed += fmt::format(R"("{}":0,)", step);
  // Closes the inner object in place of the last comma; the brace added while encoding closes the
  // outer one.
  claimed.back() = '}';
  const std::string save = Encoding::Base64Encode(claimed + "}");
  Files::Write(directory + "/TesselMetaTrophyRoadDataObject", save);
  std::string answer = "{";
  for (int key = 0; answer.size() < kMebibyte - 20; ++key) answer += fmt::format(R"("key_{}":{},)", key, key);
  answer.back() = '}';

  // Runs before this process launches the game, so that the child starts from a process without a
  // game in it.
  const Outcome shop = InOwnProcess(MeasureCatalogue);
  if (shop == Outcome::Fault) Log::Write(LogLevel::Fault, "the shop could not be measured");
  // The child's own count is lost with it, so its outcome counts here as one figure.
  if (shop == Outcome::Over) ++figuresOver;
  const auto start = SteadyClock::now();
  LaunchWithAnswer(directory, answer);
  const double menu = SecondsSince(start);
  fmt::print(
      "  a save of {} kB and a remote answer of {} kB: the menu after {:.2f} s; {:.2f} s of processor time\n",
      save.size() / 1000, answer.size() / 1000, menu, ProcessorSeconds());
  Judge("the menu with that save and answer", menu, Bound::AtMost, 2, "s");
  // A launch that dropped either would look fast. The save must still be on disk byte for byte,
  // and 0 is the fallback for a missing key, so 7 can come from the answer alone.
  if (Files::Read(directory + "/TesselMetaTrophyRoadDataObject") != save ||
      RemoteManager::Instance()->GetInt("key_7", 0) != 7)
    Log::Write(LogLevel::Fault, "the save or the answer was not taken");

  using namespace Pendrake;
  // One object that moves at every frame. At 30 frames a second, 200,000 frames are nearly two
  // hours of play.
  Recording recording;
  const auto boat = SceneObject::Create("Boat");
  recording.AddObjectToBeRecorded(*boat, "Boat");
  for (int frame = 0; frame < Amount(200'000, 20'000); ++frame) {
    boat->SetPosition({frame, std::sin(float(frame)), 0});
    recording.RecordFrame(float(frame) / 30);
  }
  const std::string& name = SerializableType::NameOf(recording);
  // A byte for the name's length, the name, and four bytes more. The explicit 4 is needed, as a
  // string made from the literal alone would end at its first zero.
  const std::string header = char(name.size()) + name + std::string("\1\0\0\0", 4);
  // The four bytes of an int in the machine's own order, so that a stream can claim a number that
  // its contents do not bear out.
  const auto count = [](int number) { return std::string(reinterpret_cast<const char*>(&number), 4); };
  // As many of the smallest objects as fit: with 11 bytes each, 60 mebibytes hold 5,719,505.
  const int tinyCount = int(Amount<size_t>(60, 4) * kMebibyte / RecordObject::kLeastBytes);
  std::string tinyObjects;
  for (int object = 0; object < tinyCount; ++object)
    tinyObjects += std::string(RecordObject::kLeastBytes, '\0');
  const std::string screen(8, '\0'), zeros(Amount<size_t>(8, 1) * kMebibyte, '\0');

  // A recording is held in about its size. An empty object takes 11 bytes in the stream but a whole object in
  // memory, and the list of them grows by doubling, so a stream of nothing else is held in up to twice that
  // many times its size; most of the time that it takes is the system's handing over of that memory.
  const double tinyRatio = 2.0 * sizeof(RecordObject) / RecordObject::kLeastBytes;
  // The defaults are the budget of an ordinary recording; the streams of tiny objects set both
  // figures themselves.
  struct Stream {
    const char* what;
    std::string bytes;
    double seconds = 0.5;
    double timesItsSize = 2;
  };
  // After the header and the eight zero bytes come the number of objects, then the number of
  // events, then the contents. A reader that set memory aside by the claim of two billion, with 8
  // mebibytes behind it, would go far past twice the stream's size.
  const Stream streams[] = {
      {"a recording", Serializer::SerializeToBytes(recording)},
      {"zeros behind a claim of two billion events", header + screen + count(0) + count(INT_MAX) + zeros},
      {"zeros behind a claim of 90,000 events", header + screen + count(0) + count(90'000) + zeros},
      {"tiny objects behind a claim of two billion",
       header + screen + count(INT_MAX) + count(1) + tinyObjects, 5, tinyRatio},
      {"tiny objects, truly counted", header + screen + count(tinyCount) + count(1) + tinyObjects, 5,
       tinyRatio},
  };
  fmt::print(
      "  (tiny objects have a budget of their own: each is {} bytes in memory for {} in the stream, and "
      "their "
      "list may have as much room again as it uses, so they are held in up to {:.0f} times their size; the "
      "system's handing over of that memory takes most of the time)\n",
      sizeof(RecordObject), RecordObject::kLeastBytes, tinyRatio);
  Log::SetPrintedLevel(LogLevel::Error);
  // Adds the blocks that malloc maps straight from the system to those in its arenas; large
  // buffers are usually mapped, and the first figure leaves them out.
  const auto held = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
  for (const auto& [what, bytes, seconds, timesItsSize] : streams) {
    const size_t heldBefore = held();
    const double processorBefore = ProcessorSeconds();
    // Has to stay alive until the memory is read below, or what it holds would be freed and not
    // counted.
    const auto read = Deserializer::DeserializeFromBytes(bytes);
    const double took = ProcessorSeconds() - processorBefore;
    // Converted before the subtraction, since unsigned sizes would wrap around if less were held
    // afterwards.
    const double megabytes = (double(held()) - double(heldBefore)) / 1e6;
    fmt::print("  {} of {:.1f} MB: read in {:.2f} s of processor time, and held in {:.1f} MB\n", what,
               double(bytes.size()) / 1e6, took, megabytes);
    Judge("reading it", took, Bound::AtMost, seconds, "s of processor time");
    // The limit grows with the stream: 8.4 MB of it may be held in 16.8 MB.
    Judge("holding it", megabytes, Bound::AtMost, timesItsSize * double(bytes.size()) / 1e6, "MB");
  }
}

// The budget is a format string, which may take one number, so a literal brace in it has to be
// doubled.
struct Measure {
  std::string_view name;
  const char* budget;
  void (*run)();
};

// The names are what the command line accepts, and main's usage line repeats them by hand.
constexpr Measure kMeasures[] = {
    {"updates",
     "median 1 ms, p99 3 ms; world 60 calls and 40,000 triangles, menus 30 calls; 30 times real time",
     MeasureUpdates},
    {"window", "at 540x960, 30 frames a second, under 1% over 50 ms, 200 MB", MeasureWindow},
    {"launch", "0.6 s and 2 s", MeasureLaunch},
    {"trips", "between menu and world, no more objects and under 5 MB more", MeasureGrowth},
    {"readers",
     "the menu after 2 s, as at launch, also with a shop of a mebibyte; a recording under 0.5 s and held in "
     "twice its size, but one of tiny objects under 5 s and held in {:.0f} times its size",
     MeasureReaders},
};

// Says how the measure came out, and whether it kept to its budget.
Outcome RunInOwnProcess(const Measure& measure) {
  // The ratio is passed for every measure; a budget text without a placeholder ignores it.
  fmt::print("{} (budget: {})\n", measure.name,
             fmt::format(fmt::runtime(measure.budget),
                         2.0 * sizeof(Pendrake::RecordObject) / Pendrake::RecordObject::kLeastBytes));
  const Outcome outcome = InOwnProcess(measure.run);
  fmt::print("  {}: {}\n", measure.name,
             outcome == Outcome::Fault  ? "FAILED: it did not run through"
             : shortForm                ? "ran through; its budget is judged in the full form"
             : outcome == Outcome::Over ? "OVER ITS BUDGET"
                                        : "within its budget");
  return outcome;
}

}  // namespace
}  // namespace Pelorix

int main(int argc, char** argv) {
  using namespace Pelorix;
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  // Taken out before the names are looked at, so it may stand before or after the measure's name.
  shortForm = std::erase(arguments, "--short") > 0;
  std::vector<const Measure*> chosen;
  for (const Measure& measure : kMeasures) {
    // Without a name every measure is chosen, and with one the measure of exactly that name.
    if (arguments.empty() || arguments.front() == measure.name) chosen.push_back(&measure);
  }
  // A second name or an unknown one ends here with status 2, apart from the 1 of a measure that
  // failed or went over.
  if (arguments.size() > 1 || chosen.empty()) {
    fmt::print(stderr, "usage: bench [--short] [updates|window|launch|trips|readers]\n");
    return 2;
  }
  // Figures by the clock suffer on a busy machine, and those by processor time much less.
  if (double load = 0; getloadavg(&load, 1) == 1)
    fmt::print("the machine's load: {:.1f} on {} processors\n", load, std::thread::hardware_concurrency());
  // Both lists are reported at the end, so one failed measure does not stop the others from
  // running.
  std::vector<std::string_view> failed, over;
  for (const Measure* measure : chosen) {
    const Outcome outcome = RunInOwnProcess(*measure);
    if (outcome == Outcome::Fault) failed.push_back(measure->name);
    if (outcome == Outcome::Over) over.push_back(measure->name);
  }
  if (!failed.empty()) fmt::print("did not run through: {}\n", fmt::join(failed, ", "));
  if (!shortForm && !over.empty()) fmt::print("over budget: {}\n", fmt::join(over, ", "));
  // The short form passes on running through alone; the full form also needs every measure within
  // budget.
  const bool passed = failed.empty() && (shortForm || over.empty());
  if (passed)
    fmt::print("{}\n", shortForm ? "every measure ran through" : "every measure kept to its budget");
  return passed ? 0 : 1;
}
