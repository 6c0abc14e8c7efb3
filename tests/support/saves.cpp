#include "support/saves.h"

#include <fcntl.h>
#include <sys/file.h>

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "framework/savegame/save_game_manager.h"
#include "support/testing.h"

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

void ExpectTheSaveNoticeHidesNothing(const std::string& state, const std::vector<Ref<SceneObject>>& parts) {
  // Edges that meet by a few pixels, where a rectangle is larger than what is drawn in it, do not count.
  constexpr float kTouchingPixels = 4;
  const std::optional<SaveNoticeShown> notice = ShownSaveNotice();
  ASSERT_TRUE(notice) << state;
  const Rect screen{Vec2(0), Screen::Size()};
  EXPECT_TRUE(screen.Contains(notice->pixels.min) && screen.Contains(notice->pixels.max)) << state;
  const Ref<SceneObject> own = Scenes::FindNamed("SaveNotice");
  for (const UiElement& element : UiInspector::Elements(own.Get())) {
    // A list or a pager takes a drag anywhere on it; what lies under a popup is out of sight. What the
    // tutorial dims is in sight, but may give way where nothing else would: a state names what must not.
    if (element.covered || element.kind == UiElement::Kind::Drag) continue;
    EXPECT_FALSE(Overlap(notice->pixels, element.pixels, kTouchingPixels))
        << state << ": over " << element.object->Path() << " \"" << element.text << "\"";
  }
  for (const Ref<SceneObject>& part : parts) {
    if (!part->IsActiveInHierarchy()) continue;
    EXPECT_FALSE(Overlap(notice->pixels, UiRect::Of(*part).ScreenRect(), kTouchingPixels))
        << state << ": over " << part->Path();
  }
}

Playtest::Options NewInstall() { return {.dataDirectory = Playtest::MakeTemporaryDirectory()}; }

Playtest::Options AfterTutorial() {
  Playtest::Options options = NewInstall();
  WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":29})");
  return options;
}

}  // namespace Pelorix
