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

constexpr char kWhy[] = "There is not enough memory to go on, so the game closes.";
constexpr char kSaves[] = "Everything saved until now is kept.";
// The same, in the two lines of a message box.
constexpr char kMessage[] =
    "There is not enough memory to go on, so the game closes.\nEverything saved until now is kept.";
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
  // Should the message itself run out, the run ends without it.
  thread_local bool endingHere = false;
  if (endingHere) std::_Exit(1);
  endingHere = true;
  // Another thread that runs out meanwhile waits for the first to end the process.
  while (ending.test_and_set()) std::this_thread::sleep_for(std::chrono::hours(1));
  std::free(std::exchange(reserve, nullptr));
  std::fflush(stdout);
  static constexpr char kLine[] = "error: ";
  WriteAll(kLine, sizeof kLine - 1);
  WriteAll(kWhy, sizeof kWhy - 1);
  WriteAll(" ", 1);
  WriteAll(kSaves, sizeof kSaves - 1);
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

// The libraries in C, the graphics driver among them, mostly take a null from malloc for memory, so here
// malloc never gives one. Operator new goes round it, and throws std::bad_alloc as ever, for the code that
// foresees it. Under the sanitizers, which bring an allocator of their own, all stays as it is.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELORIX_SANITIZED_ALLOCATOR 1
#endif
#endif

#ifndef PELORIX_SANITIZED_ALLOCATOR
extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* memory, std::size_t bytes);

void* malloc(std::size_t bytes) {
  void* memory = __libc_malloc(bytes);
  if (!memory) Pelorix::EndForWantOfMemory();
  return memory;
}

void* calloc(std::size_t count, std::size_t bytes) {
  void* memory = __libc_calloc(count, bytes);
  if (!memory && count > 0 && bytes > 0) Pelorix::EndForWantOfMemory();
  return memory;
}

void* realloc(void* memory, std::size_t bytes) {
  void* moved = __libc_realloc(memory, bytes);
  if (!moved && bytes > 0) Pelorix::EndForWantOfMemory();
  return moved;
}
}

void* operator new(std::size_t bytes) {
  for (;;) {
    if (void* memory = __libc_malloc(bytes > 0 ? bytes : 1)) return memory;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}
#endif
