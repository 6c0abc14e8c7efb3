#pragma once

namespace Pelorix {

// No count of a real player gets near this, and sums of a few such counts do not overflow.
inline constexpr int kLargestSavedCount = 100'000'000;

// For a count that has just been read from a save: one that cannot be right goes back to `least`.
inline void MendCount(int& count, int least = 0, int most = kLargestSavedCount) {
  if (count < least || count > most) count = least;
}

}  // namespace Pelorix
