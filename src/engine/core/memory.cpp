#include "engine/core/memory.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <thread>
#include <utility>

namespace Pelorix {
namespace {

constexpr char kLine[] =
    "error: There is not enough memory to go on, so the game closes. Everything saved until now is kept.\n";
// The same, in the two lines of a message box.
constexpr char kMessage[] =
    "There is not enough memory to go on, so the game closes.\nEverything saved until now is kept.";
constexpr std::size_t kReserveBytes = 512 * 1024;
// How long a thread that ran out waits for the main thread to take the ending up. A frame is far shorter.
constexpr auto kHandOverTime = std::chrono::seconds(2);
constexpr auto kHandOverPoll = std::chrono::milliseconds(5);

enum class Stage { Playing, Asked, Ending };

std::atomic<Stage> stage = Stage::Playing;
std::atomic<Farewell> theFarewell = nullptr;
// Given back at the end, so that the message can still be shown.
void* reserve = std::malloc(kReserveBytes);
std::terminate_handler previousTerminate = nullptr;

bool OnMainThread() noexcept {
#ifdef __linux__
  return ::gettid() == ::getpid();
#else
  static const std::thread::id main = std::this_thread::get_id();
  return std::this_thread::get_id() == main;
#endif
}

void WriteAll(const char* text, std::size_t length) noexcept {
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= std::size_t(written);
  }
}

// What the game printed before goes out first, unless another thread holds the stream: it may have run out
// inside stdio, and never let go.
void FlushStandardOutput() noexcept {
  if (::ftrylockfile(stdout) != 0) return;
  std::fflush(stdout);
  ::funlockfile(stdout);
}

// Another thread ends the run; this one has only to wait for it.
[[noreturn]] void AwaitTheEnd() noexcept {
  for (;;) ::pause();
}

// Only the one thread that set the stage to Ending comes here.
[[noreturn]] void End() noexcept {
  std::free(std::exchange(reserve, nullptr));
  FlushStandardOutput();
  WriteAll(kLine, sizeof kLine - 1);
  if (OnMainThread()) {
    if (const Farewell farewell = theFarewell.exchange(nullptr)) farewell(kMessage);
  }
  std::_Exit(1);
}

// Another thread may hold the locks that the message and the farewell need, so the main thread is asked to
// end the run, and only if it does not come does this thread end it without the farewell.
[[noreturn]] void AskTheMainThread() noexcept {
  Stage expected = Stage::Playing;
  if (!stage.compare_exchange_strong(expected, Stage::Asked) && expected == Stage::Ending) AwaitTheEnd();
  const auto deadline = std::chrono::steady_clock::now() + kHandOverTime;
  while (std::chrono::steady_clock::now() < deadline) {
    if (stage.load() == Stage::Ending) AwaitTheEnd();
    std::this_thread::sleep_for(kHandOverPoll);
  }
  expected = Stage::Asked;
  if (!stage.compare_exchange_strong(expected, Stage::Ending)) AwaitTheEnd();
  End();
}

// An error that escapes a destructor, a final suspend or another noexcept path ends up here.
[[noreturn]] void OnTerminate() {
  if (IsWantOfMemory(std::current_exception())) EndForWantOfMemory();
  if (previousTerminate) previousTerminate();
  std::abort();
}

const bool kTerminateSet = [] {
  previousTerminate = std::set_terminate(OnTerminate);
  return true;
}();

#ifdef __GLIBC__
// glibc gives each new thread a heap of its own, and sets 64 MiB of address space aside for each: the
// renderer's threads alone would take whatever a limit leaves, and the driver then crashes on a null. Two
// heaps are enough for a game whose work is on one thread.
constexpr int kMostHeaps = 2;
const bool kHeapsSet = mallopt(M_ARENA_MAX, kMostHeaps) == 1;
#endif

}  // namespace

void EndForWantOfMemory() noexcept {
  // Should the message itself run out, the run ends without it.
  thread_local bool endingHere = false;
  if (endingHere) std::_Exit(1);
  endingHere = true;
  if (!OnMainThread()) AskTheMainThread();
  if (stage.exchange(Stage::Ending) == Stage::Ending) AwaitTheEnd();
  End();
}

void EndIfMemoryRanOutElsewhere() noexcept {
  if (stage.load(std::memory_order_relaxed) == Stage::Asked) EndForWantOfMemory();
}

bool IsWantOfMemory(const std::exception_ptr& error) noexcept {
  if (!error) return false;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return true;
  } catch (...) {
    return false;
  }
}

void SetFarewell(Farewell farewell) noexcept { theFarewell = farewell; }

void* AllocateOrEnd(std::size_t bytes) noexcept {
  void* memory = std::malloc(bytes);
  if (!memory && bytes > 0) EndForWantOfMemory();
  return memory;
}

void* AllocateZeroedOrEnd(std::size_t count, std::size_t bytes) noexcept {
  std::size_t total = 0;
  if (__builtin_mul_overflow(count, bytes, &total)) return nullptr;
  void* memory = std::calloc(count, bytes);
  if (!memory && total > 0) EndForWantOfMemory();
  return memory;
}

void* ReallocateOrEnd(void* memory, std::size_t bytes) noexcept {
  // Without a size it frees, and a null is then no failure.
  void* moved = std::realloc(memory, bytes);
  if (!moved && bytes > 0) EndForWantOfMemory();
  return moved;
}

char* DuplicateOrEnd(const char* text) noexcept {
  const std::size_t bytes = std::strlen(text) + 1;
  return static_cast<char*>(std::memcpy(AllocateOrEnd(bytes), text, bytes));
}

}  // namespace Pelorix
