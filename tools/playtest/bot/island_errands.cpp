// Selling the bag, paying for bridges and moving on to the newest island.

#include "engine/scene/scenes.h"
#include "fishing/islands/bridge.h"
#include "fishing/markets/fish_market.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr double kLongestVisitSeconds = 12;
constexpr double kWatchingGateSeconds = 1.5;
constexpr float kOffThePad = 3;

bool IsFreeForErrands() { return CanWalk() && !PlayerCharacter::isDueling; }

// Stands on a pad until `done`. A pad acts only as it is stepped on, so after a vain wait the bot steps off.
bool Visit(Bot& bot, const Vec3& pad, const std::function<bool()>& done) {
  if (!WalkTowards(bot, pad)) return done();
  for (int frame = 0; frame < kLongestVisitSeconds * Playtest::kFramesPerSecond && !done(); ++frame) {
    Playtest::Step();
  }
  if (done()) return true;
  WalkTowards(bot, pad + kForward * kOffThePad);
  return false;
}

bool SellFullBag(Bot& bot) {
  if (!IsFreeForErrands()) return false;
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  if (!game->IsFishBagFull()) return false;
  const Vec3 pad = MarketPadOf(game->GetPlayerIslandId());
  const auto isSold = [&] { return game->GetFishInBagCount() == 0; };
  bool sold = Visit(bot, pad, isSold);
  // The sale may have begun with the last step of that stretch.
  if (!sold && !game->IsFishBagFull()) sold = Visit(bot, pad, isSold);
  if (sold) bot.Achieved("bags sold");
  return true;
}

// Bridge n leads to island n. Empty when all are open.
Ref<Bridge> FirstLockedBridge() {
  Ref<Bridge> first;
  for (const Ref<Bridge>& bridge : Scenes::FindAll<Bridge>()) {
    if (!bridge->IsOpen() && (!first || bridge->BridgeId() < first->BridgeId())) first = bridge;
  }
  return first;
}

bool PayBridge(Bot& bot) {
  if (!IsFreeForErrands()) return false;
  const Ref<Bridge> bridge = FirstLockedBridge();
  if (!bridge || bridge->AmountLeft() > CoinTally::Balance()) return false;
  if (bridge->LevelRequirement() > PlayerProfileManager::Instance()->GetPlayerLevel()) return false;
  if (!CanBeWalkedTo(bridge->Owner().Position())) return false;
  if (!Visit(bot, bridge->Owner().Position(), [&] { return bridge && bridge->IsOpen(); })) return true;
  bot.Achieved("bridges opened");
  Playtest::Wait(kWatchingGateSeconds);
  return true;
}

bool CrossOpenBridge(Bot& bot) {
  if (!IsFreeForErrands()) return false;
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  const int next = game->GetPlayerIslandId() + 1;
  if (!game->BridgeIsOpen(next)) return false;
  WalkTowards(bot, MarketPadOf(next));
  if (game->GetPlayerIslandId() != next) return true;
  bot.Achieved("bridges crossed");
  const IslandBooster* booster = game->GetActiveIslandBooster();
  if (booster && booster->IslandPerk != IslandPerk::None) bot.Achieved("island perks gained");
  return true;
}

// Among errands the order is by name: the bag first, since it may pay for the bridge.
const Habit kSell("island 1: sell the bag", Habit::Priority::Errand, SellFullBag);
const Habit kPay("island 2: pay a bridge", Habit::Priority::Errand, PayBridge);
const Habit kCross("island 3: cross a bridge", Habit::Priority::Errand, CrossOpenBridge);

}  // namespace

}  // namespace Pelorix
