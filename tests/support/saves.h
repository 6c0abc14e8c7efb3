#pragma once

#include <string>

#include "playtest/playtest.h"

namespace Pelorix {

// Puts a save file, as plain JSON, where a launch with these options will find it.
void WriteSave(const Playtest::Options& options, const std::string& key, const std::string& json);
// The JSON in a save file.
std::string ReadSave(const Playtest::Options& options, const std::string& key);

// Options with an empty data directory that lasts over restarts.
Playtest::Options NewInstall();
// The same for a player who has agreed to the terms and finished the tutorial.
Playtest::Options AfterTutorial();

}  // namespace Pelorix
