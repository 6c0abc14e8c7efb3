#pragma once

#include <string>
#include <vector>

#include "engine/reflect/value.h"

namespace Pelorix {

// Stands in for an outside service: what would be sent to it goes, one JSON line each, into a file in the
// data directory, and nothing leaves the machine. A full file is renamed to "<file>.old", replacing whatever
// was there (a link is removed, never followed).
class EventJournal {
 public:
  static constexpr size_t kLargestFileBytes = 1 << 20;

  explicit EventJournal(std::string file) : _file(std::move(file)) {}

  // Writes nothing before the terms are agreed, nor while another copy of the game holds the data directory.
  // A failure is logged.
  void Append(const Value& record) const;
  std::vector<Value> Read() const;

 private:
  std::string Path() const;

  std::string _file;
};

}  // namespace Pelorix
