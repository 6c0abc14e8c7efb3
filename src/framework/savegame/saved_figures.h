#pragma once

#include <string>

#include "engine/core/format.h"

namespace Pelorix {

// No count of a real player gets near this, and sums of a few such counts do not overflow.
inline constexpr int kLargestSavedCount = 100'000'000;
// In characters: as many as the name popup lets the player type.
inline constexpr int kLongestSavedName = 16;

// For a count that has just been read from a save: one that cannot be right goes back to `least`.
inline void MendCount(int& count, int least = 0, int most = kLargestSavedCount) {
  if (count < least || count > most) count = least;
}

// For a text that has just been read from a save and is shown as a name: one longer than a name can be is
// cut to that length. A character takes at most four bytes, so only the beginning of a long text is looked
// at.
inline void MendName(std::string& name) {
  constexpr size_t kMostBytes = 4 * kLongestSavedName;
  if (name.size() > kLongestSavedName)
    name = FirstCharacters(std::string_view(name).substr(0, kMostBytes), kLongestSavedName);
}

}  // namespace Pelorix
