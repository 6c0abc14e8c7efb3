#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_inspector.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

constexpr int kMenuDrawCalls = 30;

// What a player would see wrong: a text that spills out of its place, or a page that costs too much.
void ExpectTidy(const std::string& page) {
  SCOPED_TRACE(page);
  for (const UiElement& element : UiInspector::Elements()) {
    EXPECT_FALSE(element.overflows && !element.covered)
        << element.object->Path() << " \"" << element.text << "\"";
  }
  EXPECT_LE(Renderer::Cost().drawCalls, kMenuDrawCalls);
}

Vec3 FrameScale() { return Scenes::FindNamed("Dialog")->Find("Frame")->LocalScale(); }

// Every template of the kit, reached through its own controls, on a phone, a taller phone and a wide window.
TEST(KitSample, EveryPageOpensThroughItsControlsAndKeepsItsTextInside) {
  for (const char* size : {"540x960", "540x1200", "1280x800"}) {
    SCOPED_TRACE(size);
    InOwnProcess([&] {
      Playtest::Launch({.size = size, .scene = "KitSample"});
      Playtest::Run("until text Tackle Box; wait 1");
      ExpectTidy("pieces");

      Playtest::Run("tap Options; wait 0.05");
      EXPECT_NE(FrameScale(), Vec3(1)) << "the popup springs in";
      Playtest::Run("wait 1");
      EXPECT_EQ(FrameScale(), Vec3(1));
      Playtest::Run("tap Your name; type Marina; tap Kilograms; tap Pounds; tap MusicSwitch; wait 1");
      const auto dialog = Scenes::FindNamed("Dialog");
      EXPECT_EQ(dialog->GetInChildren<InputField>()->GetText(), "Marina");
      EXPECT_EQ(dialog->GetInChildren<Dropdown>()->SelectedText(), "Pounds");
      EXPECT_TRUE(dialog->FindDescendant("MusicSwitch")->Get<Toggle>()->IsOn());
      ExpectTidy("dialog");
      Playtest::Run("tap Done; wait 1");
      EXPECT_FALSE(UiInspector::ShowsText("What shall the others call you?"));

      Playtest::Run("tap Islands; wait 1");
      EXPECT_TRUE(UiInspector::ShowsText("Hold to aim"));
      EXPECT_FALSE(UiInspector::ShowsText("Tackle Box"));
      ExpectTidy("world");
      Playtest::Run("tap Cast; wait 1");
      EXPECT_TRUE(UiInspector::ShowsText("Treasure!"));
      ExpectTidy("prize");
      Playtest::Run("tap Collect; wait 1");
      EXPECT_FALSE(UiInspector::ShowsText("Treasure!"));
    });
  }
}

}  // namespace
}  // namespace Pelorix
