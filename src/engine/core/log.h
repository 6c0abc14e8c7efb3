#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pelorix {

class Object;

// What the engine throws when it is misused, for example when an empty Ref is followed.
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An Error is a refusal that the code foresaw. A Fault is a mistake in the program or its content: an error
// that escaped an operation, or a file that did not load. Any fault fails a test or a playtest.
enum class LogLevel { Info, Warning, Error, Fault };

class Log {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  template <class... Args>
  static void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
  }
  static void Write(LogLevel level, std::string text);

  // Entries below this level are kept but not printed. Warning by default.
  static void SetPrintedLevel(LogLevel level);
  // The latest few hundred entries, oldest first.
  static std::vector<Entry> Recent();
  static bool Contains(std::string_view text);
  // The faults since the last call.
  static std::vector<std::string> TakeFaults();
  static bool HasFaults();
};

// Logs the exception being handled as a fault. Call it from the catch block at an operation's edge.
void ReportEscapedError(const Object* source);

// Runs one operation: an error ends it and nothing else.
template <class Operation>
void Guarded(const Object* source, Operation&& operation) {
  try {
    operation();
  } catch (...) {
    ReportEscapedError(source);
  }
}

}  // namespace Pelorix
