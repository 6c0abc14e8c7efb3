#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/format.h"

namespace Pelorix {

// "Item1,3;Item2,1" for pairs of an id and a number.
template <class Pairs>
std::string AnalyticsText(const Pairs& pairs, const std::string& valueDelim, const std::string& itemDelim) {
  std::vector<std::string> entries;
  for (const auto& [id, value] : pairs) entries.push_back(EnumName(id) + valueDelim + ToText(value));
  return Join(entries, itemDelim);
}

}  // namespace Pelorix
