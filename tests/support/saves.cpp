#include "support/saves.h"

#include <fcntl.h>
#include <sys/file.h>

#include "engine/platform/files.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/savegame/save_game_manager.h"

namespace Pelorix {

void WriteSave(const Playtest::Options& options, const std::string& key, const std::string& json) {
  Files::Write(options.dataDirectory + "/" + key, json);
}

std::string ReadSave(const Playtest::Options& options, const std::string& key) {
  return SaveGameManager::ReadFile(options.dataDirectory + "/" + key);
}

void HoldTheDataDirectory(const Playtest::Options& options) {
  const std::string lock = options.dataDirectory + "/" + SaveGameManager::kLock;
  // Left open until the process ends, as the lock of a running copy is.
  const int file = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (file < 0 || flock(file, LOCK_EX | LOCK_NB) != 0) throw EngineError("could not hold " + lock);
}

std::optional<SaveNoticeShown> ShownSaveNotice() {
  const Ref<SceneObject> notice = Scenes::FindNamed("SaveNotice");
  if (!notice) return std::nullopt;
  const Ref<SceneObject> panel = notice->FindDescendant("Panel");
  if (!panel->IsActiveInHierarchy()) return std::nullopt;
  return SaveNoticeShown{UiRect::Of(*panel).ScreenRect(), panel->Find("Message")->Get<Text>()->PlainText()};
}

Playtest::Options NewInstall() { return {.dataDirectory = Playtest::MakeTemporaryDirectory()}; }

Playtest::Options AfterTutorial() {
  Playtest::Options options = NewInstall();
  WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":29})");
  return options;
}

}  // namespace Pelorix
