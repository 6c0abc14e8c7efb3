#include "support/saves.h"

#include "engine/platform/files.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {

void WriteSave(const Playtest::Options& options, const std::string& key, const std::string& json) {
  Files::Write(options.dataDirectory + "/" + key, json);
}

std::string ReadSave(const Playtest::Options& options, const std::string& key) {
  return SaveGameManager::ReadFile(options.dataDirectory + "/" + key);
}

Playtest::Options NewInstall() { return {.dataDirectory = Playtest::MakeTemporaryDirectory()}; }

Playtest::Options AfterTutorial() {
  Playtest::Options options = NewInstall();
  WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":29})");
  return options;
}

}  // namespace Pelorix
