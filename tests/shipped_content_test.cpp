/*
 * Runs the content check over the shipped content and expects no problem, then over trees with one
 * edit each and expects a single problem that holds the given text. UseContentWithEdit builds such
 * a tree in a temporary folder and points the application at it, so it runs between
 * Playtest::Prepare and ContentCheck::Run. Two more tests look up the text keys quoted in the
 * sources and launch the game for a short while.
 */
#include <filesystem>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/reflect/content_check.h"
#include "engine/reflect/string_table.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

TEST(ShippedContent, EveryFileLoadsAndIsComplete) {
  Playtest::Prepare({});
  Log::SetPrintedLevel(LogLevel::Fault);
  const std::vector<std::string> problems = ContentCheck::Run();
  EXPECT_TRUE(problems.empty()) << Join(problems, "\n");
}

TEST(ShippedContent, EveryTextKeyInTheCodeHasAText) {
  // The sources are looked for beside the content folder. Links are resolved first, since the
  // parent of a link may be another place than the parent of the folder it leads to.
  const std::string sources =
      std::filesystem::canonical(Application::ContentDirectory()).parent_path() / "src";
  for (const std::string& file : Files::ListTree(sources)) {
    const std::string code = Files::Read(sources + "/" + file);
    // With the opening quote at 10 and the closing one at 17, the key is the 6 characters from 11.
    // The search goes on one past the opening quote, so several keys on a line are found.
    for (size_t at = code.find("\"loc_"); at != std::string::npos; at = code.find("\"loc_", at + 1)) {
      const std::string key = code.substr(at + 1, code.find('"', at + 1) - at - 1);
      // The bare prefix passes, as it names no text by itself.
      EXPECT_TRUE(key == "loc_" || StringTable::Contains(key)) << "src/" << file << " names " << key;
    }
  }
}

// The shipped content with one file edited: every other file is a link to the shipped one, in folders of
// their own, so that whatever lists a folder finds all that ships.
void UseContentWithEdit(const std::string& file, const std::string& from, const std::string& to) {
  // An absolute path, since a symbolic link with a relative target resolves from the folder that
  // holds the link.
  const std::filesystem::path shipped = std::filesystem::canonical(Application::ContentDirectory());
  const std::filesystem::path root = Playtest::MakeTemporaryDirectory();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
    const std::filesystem::path within = entry.path().lexically_relative(shipped);
    // A folder is visited before what is in it, so its copy exists by the time that links go into
    // it.
    if (entry.is_directory())
      std::filesystem::create_directory(root / within);
    else if (within != file)
      std::filesystem::create_symlink(entry.path(), root / within);
  }
  // The loop left this file out, so the write below makes a new one; through a link it would
  // change the shipped file.
  std::string text = Files::Read((shipped / file).string());
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  Files::Write((root / file).string(), text.replace(at, from.size(), to));
  Application::Configure({.dataDirectory = Application::DataDirectory(), .contentDirectory = root});
}

struct Edit {
  std::string name, file, from, to, problem;
};

// GoogleTest finds this by the argument's type and shows the name in place of the struct's bytes.
void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.name; }

class ContentCheckOfAnEdit : public testing::TestWithParam<Edit> {};

TEST_P(ContentCheckOfAnEdit, NamesWhatIsWrong) {
  Playtest::Prepare({});
  Log::SetPrintedLevel(LogLevel::Fault);
  UseContentWithEdit(GetParam().file, GetParam().from, GetParam().to);
  // One matcher stands for exactly one problem: an edit that sets off a second one fails too.
  EXPECT_THAT(ContentCheck::Run(), testing::ElementsAre(testing::HasSubstr(GetParam().problem)));
}

// Each name becomes part of a test's name, so it must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Refused, ContentCheckOfAnEdit,
    testing::Values(
        // A label placed on the canvas without the camera stays put in the middle of the screen.
        Edit{"LabelWithoutCamera", "scenes/FishingWorld.yaml",
             "    Label6.UIFollower._worldCamera: /Camera\n", "",
             "BridgeLabels/Label6 (UIFollower): a follower with a _canvas needs a _worldCamera"},
        Edit{"NegativeHP", "config/fish/species.yaml", "HP: 40,", "HP: -5,", "its HP of -5 must be above 0"},
        Edit{"NoHP", "config/fish/species.yaml", "HP: 40,", "HP: 0,", "its HP of 0 must be above 0"},
        Edit{"NoPullForce", "config/fish/species.yaml", "PullForce: 5.5, EscapeTime: 4.5",
             "PullForce: 0, EscapeTime: 4.5", "its PullForce of 0 must be above 0"},
        Edit{"NegativeTargetWidth", "config/fish/species.yaml", "TargetWidth: 390", "TargetWidth: -390",
             "its TargetWidth of -390"},
        Edit{"NegativeWeight", "config/fish/species.yaml", "MinWeight: 0.05,", "MinWeight: -0.05,",
             "its MinWeight of -0.05"},
        Edit{"NegativeCoins", "config/fish/species.yaml", "CoinMultiplier: 0.35,\n    HP: 40",
             "CoinMultiplier: -1,\n    HP: 40", "its CoinMultiplier of -1 must be at least 0"},
        // A fish whose row was left out, and one whose copied template kept its original's model.
        Edit{"FishWithoutItsSpecies", "config/fish/species.yaml",
             "  GoldenKoi: {FishId: Fish20, Rarity: Legendary, NameLocalizationKey: loc_fish_golden_koi,\n"
             "    FishPrefab: fish/golden_koi, iconAssetReference: models/fish/golden_koi,\n"
             "    MinWeight: 3.3, MaxWeight: 20, WeightMultiplier: 41.2, CoinMultiplier: 0.65,\n"
             "    HP: 108, TargetWidth: 180, MovementTimer: 1.25, PullForce: 4.4, EscapeTime: 2.2}\n",
             "", "FishIds has Fish20, but no species in config/fish/species.yaml is Fish20"},
        Edit{"FishThatLooksLikeAnother", "templates/fish/perch.yaml", "models/fish/perch",
             "models/fish/sardine",
             "config/fish/species:Perch: its FishPrefab fish/perch shows models/fish/sardine, not "
             "models/fish/perch, the model that its icon is drawn from"}),
    [](const testing::TestParamInfo<Edit>& info) { return info.param.name; });

TEST(ShippedContent, TheGameStarts) {
  Playtest::Launch({});
  Playtest::Run("start; wait 2");
}

}  // namespace
}  // namespace Pelorix
