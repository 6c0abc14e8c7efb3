#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <new>
#include <utility>

#include "engine/core/memory.h"
#include "engine/core/ref.h"

namespace Pelorix {
namespace {

constexpr size_t kKeptEntries = 500;

struct State {
  LogLevel printedLevel = LogLevel::Warning;
  std::deque<Log::Entry> recent;
  std::vector<std::string> faults;
};

// Never destroyed, so that other statics can log while the program ends.
State& TheLog() {
  static auto& state = *new State();
  return state;
}

const char* Label(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
    case LogLevel::Fault:
      return "fault";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  State& log = TheLog();
  // Something that goes wrong in every frame is printed once.
  const bool repeated = !log.recent.empty() && log.recent.back().text == text;
  if (level >= log.printedLevel && !repeated) std::fprintf(stderr, "%s: %s\n", Label(level), text.c_str());
  if (level == LogLevel::Fault && log.faults.size() < kKeptEntries) log.faults.push_back(text);
  log.recent.push_back({level, std::move(text)});
  if (log.recent.size() > kKeptEntries) log.recent.pop_front();
}

void Log::SetPrintedLevel(LogLevel level) { TheLog().printedLevel = level; }

std::vector<Log::Entry> Log::Recent() { return {TheLog().recent.begin(), TheLog().recent.end()}; }

bool Log::Contains(std::string_view text) {
  return std::ranges::any_of(TheLog().recent,
                             [&](const Entry& entry) { return entry.text.find(text) != std::string::npos; });
}

std::vector<std::string> Log::TakeFaults() { return std::exchange(TheLog().faults, {}); }

bool Log::HasFaults() { return !TheLog().faults.empty(); }

void ReportEscapedError(const Object* source) {
  // Without the memory that it asked for, no operation can be trusted to have left things whole.
  if (IsWantOfMemory(std::current_exception())) EndForWantOfMemory();
  try {
    std::string what = "an unknown error";
    try {
      throw;
    } catch (const std::exception& error) {
      what = error.what();
    } catch (...) {
      // The default text says all that is known.
    }
    Log::Write(LogLevel::Fault, source ? source->Path() + ": " + what : what);
  } catch (const std::bad_alloc&) {
    EndForWantOfMemory();
  }
}

}  // namespace Pelorix
