// One sitting of a player's career, reported in figures for scripts/pace.

#include <fmt/format.h>

#include "engine/scene/game_time.h"
#include "fishing/state/fishing_game_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/playtest.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_manager.h"

namespace Pelorix {

namespace {

template <class Value>
void PrintFigure(std::string_view name, const Value& value) {
  fmt::print("{}: {}\n", name, value);
}

// A currency that the manager gives no amount for counts as 0, so its line is printed all the
// same.
int Balance(CurrencyIds currency) {
  return CurrencyManager::Instance()->GetCurrencyAmount(currency).value_or(0);
}

int CountOwned(ItemTypes type) { return Count(InventoryManager::Instance()->GetUnlockedItemIds(type)); }

// Asks for bridge 1, 2, 3 and so on and stops at the first closed one, so an open bridge beyond a
// gap is not counted: with 1, 2 and 4 open it gives 2.
int CountOpenBridges() {
  int count = 0;
  while (FishingGameManager::Instance()->BridgeIsOpen(count + 1)) ++count;
  return count;
}

// scripts/pace reads these figures, so a name changed here has to change there too.
void PrintStanding() {
  const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
  const LeagueDataObject& league = LeagueManager::Instance()->GetLeagueData();
  PrintFigure("bridges", CountOpenBridges());
  PrintFigure("level", profile->GetPlayerLevel());
  PrintFigure("trophies", profile->GetTrophyCount());
  PrintFigure("league", league.PlayerLeague);
  PrintFigure("league place", league.PlayerStats.placement);
  PrintFigure("tournament place", DailyLeagueManager::Instance()->LeagueDataObject().PlayerStats.placement);
  PrintFigure("rods", CountOwned(ItemTypes::MainItem));
  PrintFigure("lures", CountOwned(ItemTypes::LureItem));
  PrintFigure("coins", Balance(CurrencyIds::Coin));
  PrintFigure("gems", Balance(CurrencyIds::Gem));
  PrintFigure("energy", Balance(CurrencyIds::Energy));
}

// Minutes count from the launch, so a tutorial that came first is part of the sitting.
void SittingCommand(const CommandArguments& arguments) {
  // Taken before the bot plays, since it is both printed and taken off the minutes asked for.
  const double minutesBefore = GameTime::PreciseReal() / 60;
  Bot bot;
  // The whims are seeded from the game's random numbers, and so follow the run's seed.
  bot.Whims() = RandomSequence(Random::Range(1, std::numeric_limits<int>::max()));
  bot.OnAchieved = [](const std::string& what, int count) {
    fmt::print("at {:.1f} {}: {}\n", GameTime::PreciseReal() / 60, what, count);
  };
  PrintFigure("minutes before", minutesBefore);
  PrintFigure("bridges before", CountOpenBridges());
  // MINUTES is a point on the clock and not a length: with 30 asked for and 4 gone since the
  // launch, the bot gets 26.
  bot.Play(arguments.Number(0) - minutesBefore);
  // Reads the clock again, so it tells when play really ended.
  PrintFigure("minutes", GameTime::PreciseReal() / 60);
  PrintStanding();
}

const PlaytestCommand kSitting(
    "bot sitting", "MINUTES",
    "plays until then, counted from the launch, and prints the figures that scripts/pace reads",
    SittingCommand);

}  // namespace

}  // namespace Pelorix
