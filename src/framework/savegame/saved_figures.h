#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/format.h"

namespace Pelorix {

// No count of a real player gets near this, and sums of a few such counts do not overflow.
inline constexpr int kLargestSavedCount = 100'000'000;
// In characters: as many as the name popup lets the player type.
inline constexpr int kLongestSavedName = 16;
// In characters. The game's own texts (a version, a bundle code, a time stamp, an id) are far shorter.
inline constexpr int kLongestSavedText = 256;

// For a count that has just been read from a save: one below `least` goes back to it. One above `most` is
// held there: play may carry a count past the bound, and the next start must not take it all away.
inline void MendCount(int& count, int least = 0, int most = kLargestSavedCount) {
  count = std::clamp(count, least, std::max(least, most));
}

// Line breaks, tabs, NUL and the other control characters: the name field drops them, and in a name they
// would break its plate into lines or hide in it.
inline bool IsControlCharacter(char32_t character) {
  return character < U' ' || (character >= 0x7F && character <= 0x9F);
}

// For a text that has just been read from a save and is shown as a name: control characters are dropped,
// and one longer than a name can be is cut to that length. The text is read only as far as the name keeps.
inline void MendName(std::string& name) {
  std::u32string kept;
  for (std::string_view unread = name; !unread.empty();) {
    const char32_t character = TakeCharacter(unread);
    if (IsControlCharacter(character)) continue;
    if (std::ssize(kept) == kLongestSavedName) break;
    kept += character;
  }
  name = EncodeUtf8(kept);
}

// For a text that has just been read from a save and that the game wrote itself: one longer than any such
// text is cut after its first `kLongestSavedText` characters, so that what is saved back stays small. A
// shorter one is kept as it is, byte for byte.
inline void MendText(std::string& text) {
  if (std::ssize(text) <= kLongestSavedText) return;
  std::string_view unread = text;
  for (int kept = 0; kept < kLongestSavedText && !unread.empty(); ++kept) TakeCharacter(unread);
  text.resize(text.size() - unread.size());
}

// The same for each of several texts of a record.
inline void MendTexts(std::initializer_list<std::string*> texts) {
  for (std::string* text : texts) MendText(*text);
}

}  // namespace Pelorix
