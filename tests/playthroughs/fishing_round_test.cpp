/*
 * Has a bot play a full round of fishing, from the first catch over the sale and the bridge to a
 * catch on the next island, and then checks that a second process finds the same state. Each stage
 * plays turns until a condition on the game's state holds. The two processes share only the data
 * directory in the options and a text snapshot written to a file. The whole is run once by touch
 * and once by keyboard.
 */
#include <fstream>
#include <sstream>

#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/bot.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

// Holds for each goal by itself and not for the whole round, and is measured on the game's clock.
constexpr double kPatienceSeconds = 600;

Ref<FishingGameManager> State() { return FishingGameManager::Instance(); }

void PlayUntil(Bot& bot, const std::string& what, const std::function<bool()>& done) {
  const double end = GameTime::PreciseReal() + kPatienceSeconds;
  // The goal is tested before each turn, so one that is already met costs no turn. Running out of
  // patience throws, with the bot's summary to show what it did instead.
  while (!done()) {
    if (GameTime::PreciseReal() > end) throw PlaytestFailure(what + " never came; " + bot.Summary());
    bot.TakeTurn();
  }
}

void EnterTheWorld(const Playtest::Options& options, Bot& bot) {
  Playtest::Launch(options);
  Playtest::Run("start");
  PlayUntil(bot, "the world", [] { return static_cast<bool>(PlayerCharacter::GetPlayerTransform()); });
}

// Hooks a fish and leaves the reel alone.
void LoseAFish(Bot& bot) {
  PlayUntil(bot, "a bite", [] { return Scenes::Find<CatchingUI>()->IsPlaying(); });
  const int before = State()->GetFishInBagCount();
  // Until only lets time pass and the bot takes no turn, so nobody reels and the fish gets away.
  // The bag must then hold as many as before.
  Playtest::Until("the escape", [] { return !PlayerCharacter::isFishing; });
  EXPECT_EQ(State()->GetFishInBagCount(), before);
}

// All that must outlast the process.
std::string Snapshot() {
  const Vec3 place = PlayerCharacter::GetPlayerTransform()->Position();
  // One decimal is enough for the place, so that 5.41 and 5.43 count as the same spot after
  // loading.
  std::string text = fmt::format("at {:.1f} {:.1f} on island {}, bridge open: {}\n", place.x, place.z,
                                 State()->GetPlayerIslandId(), State()->BridgeIsOpen(1));
  for (const auto& fish : State()->GetFishInBag()) text += "bag: " + fish->ToString() + "\n";
  for (const auto& fish : State()->GetRecordFish()) text += "record: " + fish->ToString() + "\n";
  return text;
}

void PlayARound(Bot& bot) {
  // The order follows the game: a full bag is sold, the money opens the bridge, and the bridge
  // leads to the other island.
  PlayUntil(bot, "five fish", [] { return State()->GetFishInBagCount() == 5; });
  EXPECT_FALSE(State()->GetRecordFish().empty());
  LoseAFish(bot);
  PlayUntil(bot, "a full bag", [] { return State()->IsFishBagFull(); });
  PlayUntil(bot, "the sale", [] { return State()->GetFishInBagCount() == 0; });
  PlayUntil(bot, "an open bridge", [] { return State()->BridgeIsOpen(1); });
  PlayUntil(bot, "the next island", [] { return State()->GetPlayerIslandId() != 0; });
  EXPECT_NE(State()->GetActiveIslandBooster()->IslandPerk, IslandPerk::None);
  EXPECT_TRUE(Scenes::FindNamed("IslandPerk"));
  // Waits for the catch to be over as well, so that the snapshot isn't taken with a line still
  // out.
  PlayUntil(bot, "a fish there",
            [] { return State()->GetFishInBagCount() > 0 && !PlayerCharacter::isFishing; });
}

class FishingRound : public testing::TestWithParam<Bot::Hands> {};

TEST_P(FishingRound, IsPlayedThroughAndOutlastsARestart) {
  const Playtest::Options options = AfterTutorial();
  const std::string notes = Playtest::MakeTemporaryDirectory() + "/snapshot";

  InOwnProcess([&] {
    Bot bot(GetParam());
    EnterTheWorld(options, bot);
    PlayARound(bot);
    Playtest::Skip(1);
    std::ofstream(notes) << Snapshot();
  });
  InOwnProcess([&] {
    Bot bot(GetParam());
    EnterTheWorld(options, bot);
    std::ostringstream before;
    // Reads the whole file at once. If nothing was written, this stays empty and the comparison
    // fails, since a snapshot is never empty.
    before << std::ifstream(notes).rdbuf();
    EXPECT_EQ(Snapshot(), before.str());
    EXPECT_TRUE(UiInspector::ShowsText("Island boost"));
  });
}

INSTANTIATE_TEST_SUITE_P(By, FishingRound, testing::Values(Bot::Hands::Touch, Bot::Hands::Keyboard),
                         [](const auto& info) {
                           return info.param == Bot::Hands::Touch ? "Touch" : "Keyboard";
                         });

}  // namespace
}  // namespace Pelorix
