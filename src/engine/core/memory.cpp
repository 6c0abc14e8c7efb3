#include "engine/core/memory.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <thread>
#include <utility>

namespace Pelorix {
namespace {

constexpr char kMessage[] =
    "There is not enough memory to go on, so the game closes. Everything saved until now is kept.";
constexpr std::size_t kReserveBytes = 512 * 1024;

std::atomic<Farewell> theFarewell = nullptr;
std::atomic_flag ending;
// Given back at the end, so that the message can still be shown.
void* reserve = std::malloc(kReserveBytes);
std::terminate_handler previousTerminate = nullptr;

void WriteAll(const char* text, std::size_t length) noexcept {
  while (length > 0) {
    const ssize_t written = ::write(STDERR_FILENO, text, length);
    if (written <= 0) return;
    text += written;
    length -= std::size_t(written);
  }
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

}  // namespace

void EndForWantOfMemory() noexcept {
  // Another thread that runs out meanwhile waits for the first to end the process.
  while (ending.test_and_set()) std::this_thread::sleep_for(std::chrono::hours(1));
  std::free(std::exchange(reserve, nullptr));
  std::fflush(stdout);
  static constexpr char kLine[] = "error: ";
  WriteAll(kLine, sizeof kLine - 1);
  WriteAll(kMessage, sizeof kMessage - 1);
  WriteAll("\n", 1);
  if (const Farewell farewell = theFarewell.load()) farewell(kMessage);
  std::_Exit(1);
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

}  // namespace Pelorix
