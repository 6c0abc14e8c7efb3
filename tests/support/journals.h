#pragma once

#include <set>
#include <string>
#include <vector>

#include "services/analytics/event_journal.h"

namespace Pelorix {

// "Name {values}" for each event with one of these names.
inline std::vector<std::string> EventsNamed(const EventJournal& journal, const std::set<std::string>& names) {
  std::vector<std::string> events;
  for (const Value& record : journal.Read()) {
    const Value* name = record.Find("event");
    if (name && names.contains(name->AsText()))
      events.push_back(name->AsText() + " " + record.At("values").ToJson());
  }
  return events;
}

}  // namespace Pelorix
