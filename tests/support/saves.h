#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include "playtest/playtest.h"

namespace Pelorix {

class SceneObject;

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
// Fails unless the notice shows, whole on the screen, and lies over nothing that the screen shows: no text
// and no control in sight, and none of `parts`, such as a popup's body, its tiles or a balloon.
void ExpectTheSaveNoticeHidesNothing(const std::string& state,
                                     const std::vector<Ref<SceneObject>>& parts = {});

// Options with an empty data directory that lasts over restarts.
Playtest::Options NewInstall();
// The same for a player who has agreed to the terms and finished the tutorial.
Playtest::Options AfterTutorial();

}  // namespace Pelorix
