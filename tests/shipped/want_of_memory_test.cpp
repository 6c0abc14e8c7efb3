// A failure to get memory, in the build that ships: the sanitizers bring an allocator of their own, which
// never gives a null and needs more address space than any limit leaves.
#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/RecastAlloc.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <LinearMath/btAlignedAllocator.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/memory.h"
#include "engine/platform/window.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

using Clock = std::chrono::steady_clock;

constexpr char kMessage[] = "not enough memory to go on";
constexpr std::size_t kMiB = std::size_t(1) << 20;
// More than a limit of this address space above what the process holds can give.
constexpr std::size_t kTooMuch = 256 * kMiB;

struct Ending {
  int exitCode = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string errors;
  double seconds = 0;
  bool timedOut = false;

  int Count(std::string_view text) const {
    int count = 0;
    for (auto at = errors.find(text); at != std::string::npos; at = errors.find(text, at + 1)) ++count;
    return count;
  }
};

// Runs the case in a child process, its standard error kept, and ends it after the time given. `whileRunning`
// is called in this process once the child's standard error holds `cue`.
Ending RunInChild(const std::function<void()>& run, double seconds, std::string_view cue = {},
                  const std::function<void(pid_t)>& whileRunning = {}) {
  int pipeEnds[2];
  EXPECT_EQ(pipe(pipeEnds), 0);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    dup2(pipeEnds[1], STDERR_FILENO);
    run();
    std::_Exit(0);
  }
  close(pipeEnds[1]);
  Ending ending;
  bool cued = cue.empty();
  const auto readSome = [&] {
    pollfd readable{pipeEnds[0], POLLIN, 0};
    char buffer[4096];
    if (poll(&readable, 1, 10) <= 0) return false;
    const ssize_t length = read(pipeEnds[0], buffer, sizeof buffer);
    if (length > 0) ending.errors.append(buffer, std::size_t(length));
    return length > 0;
  };
  int status = 0;
  for (;;) {
    readSome();
    if (waitpid(child, &status, WNOHANG) == child) break;
    if (std::chrono::duration<double>(Clock::now() - start).count() > seconds) {
      ending.timedOut = true;
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    if (!cued && ending.errors.find(cue) != std::string::npos) {
      cued = true;
      whileRunning(child);
    }
  }
  ending.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  // What is still in the pipe; a process that the child left behind may hold it open.
  for (const auto drained = Clock::now() + std::chrono::seconds(1); Clock::now() < drained && readSome();) {
  }
  if (WIFEXITED(status)) ending.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
  close(pipeEnds[0]);
  return ending;
}

// Leaves the process this much address space above what it holds.
void LimitAddressSpace(std::size_t spare) {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0;
  statm >> pages;
  const rlimit limit{pages * std::size_t(getpagesize()) + spare, RLIM_INFINITY};
  setrlimit(RLIMIT_AS, &limit);
}

// glibc's sort takes a buffer of the array's size and sorts in place when that is refused.
TEST(WantOfMemoryShipped, ALibraryThatCopesWithARefusalGoesOn) {
  const Ending ending = RunInChild(
      [] {
        constexpr std::size_t kBytes = 240 * kMiB;
        LimitAddressSpace(kBytes + 64 * kMiB);
        std::vector<std::uint32_t> values(kBytes / sizeof(std::uint32_t));
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = std::uint32_t(values.size() - i);
        std::qsort(values.data(), values.size(), sizeof values[0], [](const void* a, const void* b) {
          const auto x = *static_cast<const std::uint32_t*>(a);
          const auto y = *static_cast<const std::uint32_t*>(b);
          return (x > y) - (x < y);
        });
        if (!std::is_sorted(values.begin(), values.end())) std::_Exit(2);
      },
      120);
  EXPECT_EQ(ending.exitCode, 0) << ending.errors;
  EXPECT_EQ(ending.Count(kMessage), 0) << ending.errors;
}

// A count and size whose product overflows could never be had: the caller is told so, and the game goes on.
TEST(WantOfMemoryShipped, AnOverflowingCountIsRefusedAndTheGamePlaysOn) {
  const Ending ending = RunInChild(
      [] {
        if (AllocateZeroedOrEnd(SIZE_MAX / 2, 4) != nullptr) std::_Exit(2);
        if (SDL_calloc(SIZE_MAX / 2, 4) != nullptr) std::_Exit(3);
      },
      30);
  EXPECT_EQ(ending.exitCode, 0) << ending.errors;
  EXPECT_EQ(ending.Count(kMessage), 0) << ending.errors;
}

// Each library's allocator, given what a limit refuses, ends the run with the message, aligned ones too.
TEST(WantOfMemoryShipped, EveryLibraryHookEndsTheRun) {
  const std::vector<std::pair<const char*, std::function<void()>>> hooks = {
      {"malloc", [] { AllocateOrEnd(kTooMuch); }},
      {"calloc", [] { AllocateZeroedOrEnd(kTooMuch / 8, 8); }},
      {"realloc", [] { ReallocateOrEnd(AllocateOrEnd(16), kTooMuch); }},
      {"SDL's malloc", [] { SDL_malloc(kTooMuch); }},
      {"SDL's calloc", [] { SDL_calloc(kTooMuch / 8, 8); }},
      {"SDL's realloc", [] { SDL_realloc(nullptr, kTooMuch); }},
      {"Bullet's aligned allocator", [] { btAlignedAlloc(kTooMuch, 16); }},
      {"Recast's allocator", [] { rcAlloc(kTooMuch, RC_ALLOC_PERM); }},
      {"Detour's allocator", [] { dtAlloc(kTooMuch, DT_ALLOC_PERM); }},
  };
  for (const auto& [hook, allocate] : hooks) {
    SCOPED_TRACE(hook);
    const Ending ending = RunInChild(
        [&] {
          LimitAddressSpace(64 * kMiB);
          allocate();
          std::fprintf(stderr, "played on\n");
        },
        30);
    EXPECT_EQ(ending.exitCode, 1) << ending.errors;
    EXPECT_EQ(ending.Count(kMessage), 1) << ending.errors;
  }
}

std::atomic<int> farewells = 0;

// Two threads run out at once. Whatever the main thread does, the message is written once, the farewell is
// said at most once and only by the main thread, and the run ends with exit 1 within a few seconds.
TEST(WantOfMemoryShipped, ThreadsThatRunOutAtOnceEndTheRunOnce) {
  struct Case {
    const char* what;
    bool mainThreadPlays;  // or it waits for the threads, and takes no ending up
    bool holdsStdout;      // a thread runs out while it holds the lock of the standard output
    int farewells;
  };
  const Case cases[] = {
      {"the main thread plays on", true, false, 1},
      {"the main thread is held up", false, false, 0},
      {"a thread runs out inside stdio", true, true, 1},
      {"a thread runs out inside stdio while the main thread is held up", false, true, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Ending ending = RunInChild(
        [&] {
          Playtest::Prepare({});
          SetFarewell([](const char*) noexcept {
            ++farewells;
            std::fprintf(stderr, "farewell %d on the %s thread\n", farewells.load(),
                         gettid() == getpid() ? "main" : "wrong");
          });
          std::printf("written before the end\n");
          LimitAddressSpace(64 * kMiB);
          std::atomic<int> ready = 0;
          const auto runOut = [&](bool holdStdout) {
            if (holdStdout) flockfile(stdout);
            ++ready;
            while (ready < 2) {
            }
            AllocateOrEnd(kTooMuch);
          };
          std::thread first(runOut, test.holdsStdout);
          std::thread second(runOut, false);
          if (test.mainThreadPlays) {
            for (;;) Playtest::Step(1);
          }
          first.join();
          second.join();
        },
        10);
    EXPECT_FALSE(ending.timedOut) << ending.errors;
    EXPECT_EQ(ending.exitCode, 1) << ending.errors;
    EXPECT_EQ(ending.Count(kMessage), 1) << ending.errors;
    EXPECT_EQ(ending.Count("farewell"), test.farewells) << ending.errors;
    EXPECT_EQ(ending.Count("wrong thread"), 0) << ending.errors;
    EXPECT_LT(ending.seconds, 5) << ending.errors;
  }
}

// In a real window the message shows in a box, and the game waits for the player to close it. A SIGTERM then
// still ends the game, and the box with it.
TEST(WantOfMemoryShipped, ASigtermEndsTheGameWhileTheMessageShows) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display";
  // The box's process, left without its parent, comes to this one.
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  bool boxShowed = false;
  const Ending ending = RunInChild(
      [] {
        Window::Open("Sunny Shoals", 540, 960);
        EndForWantOfMemory();
      },
      20, kMessage,
      [&](pid_t game) {
        // The box is a child of the game's.
        for (int i = 0; i < 100 && !boxShowed; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          std::ifstream children("/proc/" + std::to_string(game) + "/task/" + std::to_string(game) +
                                 "/children");
          pid_t box = 0;
          boxShowed = bool(children >> box);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        kill(game, SIGTERM);
      });
  EXPECT_TRUE(boxShowed);
  EXPECT_FALSE(ending.timedOut) << ending.errors;
  EXPECT_EQ(ending.signal, SIGTERM) << ending.errors;
  EXPECT_EQ(ending.Count(kMessage), 1) << ending.errors;
  // Nothing of the game is left once the box's process has been reaped.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  int status = 0;
  while (waitpid(-1, &status, WNOHANG) > 0) {
  }
  EXPECT_EQ(waitpid(-1, &status, WNOHANG), -1) << "a process of the game is left";
  prctl(PR_SET_CHILD_SUBREAPER, 0);
}

}  // namespace
}  // namespace Pelorix
