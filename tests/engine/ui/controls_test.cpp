/*
 * Plays UI controls through scripts of taps, typing and keys, then checks their value, what they
 * announced and what the screen shows. SpawnScreen prepares the game anew and builds a canvas
 * round the given children, so a test may call it repeatedly for a fresh start. The controls come
 * from shared templates, and a test overrides just the fields it needs. Listeners are added before
 * the script runs, as they hear only later changes.
 */
#include "engine/platform/input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_inspector.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;

Ref<SceneObject> SpawnScreen(const std::string& children) {
  Playtest::Prepare({});
  const auto screen =
      Spawn("[{name: Screen, use: ui/canvas, ToggleGroup: {}, children: [" + children + "]}]");
  Playtest::Step();
  return screen;
}

TEST(Toggle, AnnouncesRealChangesAfterStoringThem) {
  const auto toggle = SpawnScreen("{name: Music, use: ui/toggle}")->GetInChildren<Toggle>();
  std::vector<bool> heard;
  // Reads the toggle itself, so it hears the new value only if that is stored before the
  // announcement. The tap gives true and SetOn(false) gives false; setting true again is no
  // change, and the silent call says nothing.
  toggle->OnValueChanged.SubscribeForever([&] { heard.push_back(toggle->IsOn()); });
  Playtest::Run("tap Music; wait 0.3");
  EXPECT_TRUE(toggle->Owner().Find("Lit")->IsActiveSelf());
  EXPECT_GT(toggle->Owner().Find("Knob")->LocalPosition().x, 0);
  toggle->SetOn(true);
  toggle->SetOn(false);
  toggle->SetOnSilently(true);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST(Toggle, InAGroupKeepsExactlyOneOn) {
  const auto tabs = SpawnScreen(R"({name: Rods, use: ui/tab, Toggle: {group: .., isOn: true}},
                                   {name: Lures, use: ui/tab, UiRect: {at: [300, 0]}, Toggle: {group: ..}})")
                        ->GetAllInChildren<Toggle>();
  // The second tap falls on the tab that is already on, and must not turn it off and leave the
  // group with none.
  for (int tap = 0; tap < 2; ++tap) {
    Playtest::Run("tap Lures");
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());
  }
}

TEST(InputField, CountsAndErasesWholeCharactersAndShowsTagsAsTyped) {
  const auto field = SpawnScreen("{name: Name, use: ui/input_field, InputField: {characterLimit: 6}}")
                         ->GetInChildren<InputField>();
  // The first text comes before the field has focus and is lost. The limit counts characters, not
  // bytes: the tag is 3 and Åsö is 3 more, 8 bytes in all, so xyz is dropped.
  Playtest::Run("type unheard; tap Name; type <b>Åsöxyz");
  EXPECT_EQ(field->GetText(), "<b>Åsö");
  // Takes the whole ö, which is two bytes in UTF-8.
  Playtest::Run("key Backspace down; key Backspace up");
  EXPECT_TRUE(UiInspector::ShowsText("<b>Ås"));
  Playtest::Run("tap 20 20; type unheard");
  EXPECT_EQ(field->GetText(), "<b>Ås");
}

// What the fonts have no glyph for would show as an empty box, so the field drops it as it drops control
// characters, and it counts no further towards the limit.
TEST(InputField, TakesOnlyWhatTheFontsCanDraw) {
  // "Åsa Ørn" is seven characters with its space, so the limit cuts the rest. "AnnaLee" is seven
  // too, and fits only if neither dropped character counts.
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      // clang-format off
      {"🐟Fish🐟", "Fish"},
      {"🐠🐡🎣🐳🐬🦈🦐", ""},
      {"漢字かなカナ", "漢字かなカナ"},
      {"Åsa Ørn-Éi", "Åsa Ørn"},
      {"Anna\u0085🎣Lee", "AnnaLee"},
      // clang-format on
  };
  for (const auto& each : cases) {
    const auto field = SpawnScreen("{name: Name, use: ui/input_field, InputField: {characterLimit: 7}}")
                           ->GetInChildren<InputField>();
    Playtest::Run(std::string("tap Name; type ") + each.typed);
    EXPECT_EQ(field->GetText(), each.kept) << each.typed;
  }
}

TEST(InputField, KeepsALongPasteAndShowsItsEnd) {
  const auto field = SpawnScreen("{name: Map, use: ui/input_field}")->GetInChildren<InputField>();
  const std::string pasted = std::string(3000, '0') + "end";
  std::string submitted;
  field->OnSubmit.SubscribeForever([&](const std::string& text) { submitted = text; });
  Playtest::Run("tap Map; type " + pasted + "; key Return down");
  EXPECT_EQ(submitted, pasted);
  const auto label = field->Owner().Find("Label")->Get<Text>();
  // The label must fit its place and still show the end, while the submitted text keeps all 3003
  // characters.
  EXPECT_THAT(label->GetText(), testing::EndsWith("0end"));
  EXPECT_TRUE(label->Placed().fits);
}

TEST(InputField, HasTheKeysWhileFocusedSoThatTypingGivesNoCommands) {
  const auto field = SpawnScreen("{name: Name, use: ui/input_field}")->GetInChildren<InputField>();
  Playtest::Run("tap Name; key Space down; key W down");
  EXPECT_FALSE(Input::IsKeyHeld(Key::Space));
  EXPECT_EQ(Input::Axis("Vertical"), 0);
  Playtest::Run("key Escape down");
  EXPECT_FALSE(field->IsFocused());
  // The field uses up the Escape that ends its focus, so the game must not see that press. One
  // step later the keys that are still down count as held.
  EXPECT_FALSE(Input::WasKeyPressed(Key::Escape));
  Playtest::Step();
  EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
  EXPECT_EQ(Input::Axis("Vertical"), 1);
  Playtest::Run("key Space up; key W up; key Escape up");
}

TEST(Dropdown, OpensChoosesAndClosesOnATouchElsewhere) {
  const auto dropdown = SpawnScreen("{name: Bait, use: ui/dropdown, Dropdown: {options: [Worm, Corn, Fly]}}")
                            ->GetInChildren<Dropdown>();
  std::vector<int> heard;
  dropdown->OnValueChanged.SubscribeForever([&](int index) { heard.push_back(index); });
  Playtest::Run("tap Bait; tap Fly");
  EXPECT_EQ(dropdown->SelectedText(), "Fly");
  EXPECT_FALSE(UiInspector::ShowsText("Corn"));
  // The script waits for the list to open before it taps outside. Closing it that way announces
  // nothing, so 2, the index of Fly, stays the only value heard.
  Playtest::Run("tap Bait; until text Corn; tap 20 20");
  EXPECT_FALSE(UiInspector::ShowsText("Corn"));
  EXPECT_THAT(heard, ElementsAre(2));
}

TEST(Dropdown, ScrollsToOptionsThatDoNotFit) {
  const auto dropdown = SpawnScreen("{name: Bait, use: ui/dropdown}")->GetInChildren<Dropdown>();
  std::vector<std::string> options;
  for (int i = 0; i < 20; ++i) options.push_back(fmt::format("Lure {}", i));
  dropdown->SetOptions(options);
  // The wait lets the scrolled list come to rest, so that the tap lands on the option. Names count
  // from 0, so Lure 19 is the last and has index 19.
  Playtest::Run("tap Bait; drag 270 800 270 100; wait 3; tap Lure 19");
  EXPECT_EQ(dropdown->Selected(), 19);
}

}  // namespace
}  // namespace Pelorix
