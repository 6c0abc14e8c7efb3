#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

#include "playtest/playtest.h"

namespace Pelorix {

// Puts a save file, as plain JSON, where a launch with these options will find it.
void WriteSave(const Playtest::Options& options, const std::string& key, const std::string& json);
// The JSON in a save file.
std::string ReadSave(const Playtest::Options& options, const std::string& key);

// Takes the data directory's lock as another copy of the game would, for as long as this process runs.
void HoldTheDataDirectory(const Playtest::Options& options);
// The on-screen notice that the game is not saving, when it shows: where it is in pixels, and its text.
struct SaveNoticeShown {
  Rect pixels;
  std::string text;
};
std::optional<SaveNoticeShown> ShownSaveNotice();

// Options with an empty data directory that lasts over restarts.
Playtest::Options NewInstall();
// The same for a player who has agreed to the terms and finished the tutorial.
Playtest::Options AfterTutorial();

}  // namespace Pelorix
