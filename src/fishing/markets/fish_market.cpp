/*
 * Sells the bag's fish at one per half second while the player stands in the area, and counts them
 * against a stock limit that is kept in the game state. Entering starts the SellFish routine and
 * leaving stops it; either way the coins earned are reported as one sum. A second routine, started
 * on waking, runs for as long as the market does and sets the stock to 0 at the end of each
 * period. Both change the count through SetStock, which stores it and then refreshes the sign.
 */
#include "fishing/markets/fish_market.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/player/player_character.h"
#include "fishing/spots/fishing_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/time/time_manager.h"

namespace Pelorix {
namespace {

constexpr float kSecondsPerFish = 0.5f;
constexpr int kMostCoinParticlesPerSecond = 10;
const Vec3 kCoinShowerPosition(0, 0, 100);
constexpr Color kFullColor = Color::Hex(0xFF5A50);

// Both trigger callbacks apply this test, so during a duel the player's coming and going neither
// starts nor ends a sale.
bool IsCustomer(const Collider& other) {
  return PlayerCharacter::IsPlayer(other) && !PlayerCharacter::isDueling;
}

// "00:00:59", and "2d 23:12:43" for a wait of more than a day.
std::string StockTimerText(TimeSpan left) {
  const std::string clock = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
  return left.Days() > 0 ? fmt::format("{}d {}", left.Days(), clock) : clock;
}

}  // namespace

REGISTER_TYPE(FishMarket);

void FishMarket::Describe(Type<FishMarket>& type) {
  type.Field("_stockUpdateIntervalInSeconds", &FishMarket::_stockUpdateIntervalInSeconds)
      .Field("_buySign", &FishMarket::_buySign)
      .Field("_buyStateText", &FishMarket::_buyStateText)
      .Field("_buyStockText", &FishMarket::_buyStockText)
      .Field("_stockTimerText", &FishMarket::_stockTimerText)
      .Field("_activeAreaOn", &FishMarket::_activeAreaOn)
      .Field("_activeAreaOff", &FishMarket::_activeAreaOff)
      .Field("_ShopSignAnimator", &FishMarket::_ShopSignAnimator);
}

void FishMarket::Wake() {
  // This has to come before the catch-up below, which divides by the interval.
  if (_stockUpdateIntervalInSeconds <= 0) _stockUpdateIntervalInSeconds = kDefaultIntervalSeconds;
  _buySign->SetActive(false);
  _activeAreaOff->SetActive(true);
  _activeAreaOn->SetActive(false);
  _activeAreaPosition = SalesPosition();
  // The stock of periods that ended while the game was away is cleared first, so that the sign
  // shows the current count and the countdown starts from the period now running.
  CatchUpOnStockPeriods();
  ReadStock();
  Start(CountStockPeriods());
}

Ref<FishMarket> FishMarket::OnIsland(int islandId) {
  for (const Ref<FishMarket>& market : Scenes::FindAll<FishMarket>()) {
    // The market's island is known by the fishing spot among its parents; a market without one is
    // passed over.
    const Ref<FishingSpot> island = market->Owner().GetInParents<FishingSpot>();
    if (island && island->fishingSpotId() == islandId) return market;
  }
  return {};
}

Vec3 FishMarket::SalesPosition() const { return _activeAreaOn->Position(); }

// A period that by the game's clock began in the future (a save from before the game kept its own clock)
// begins again now, or the market would buy nothing until then.
void FishMarket::CatchUpOnStockPeriods() {
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  DateTime start = game->GetFishMongerLastStockUpdate();
  if (TimeManager::BeginAgainIfAhead(start)) game->SetFishMongerLastStockUpdate(start);
  // Counts the whole periods that have ended, without the one now running. With an interval of 60,
  // 150 seconds give ceil(2.5) - 1 = 2, so the start moves on by 120 and 30 seconds of the current
  // period are already gone. Exactly 60 seconds give 0, and the countdown then ends that period
  // itself.
  const double endedPeriods =
      std::ceil((TimeManager::TimeNow() - start).TotalSeconds() / _stockUpdateIntervalInSeconds) - 1;
  if (endedPeriods <= 0) return;
  game->SetFishMongerLastStockUpdate(start +
                                     TimeSpan::FromSeconds(endedPeriods * _stockUpdateIntervalInSeconds));
  SetStock(0);
}

Routine FishMarket::CountStockPeriods() {
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  while (true) {
    const DateTime end =
        game->GetFishMongerLastStockUpdate() + TimeSpan::FromSeconds(_stockUpdateIntervalInSeconds);
    co_await TimeManager::CountDownTo(
        end, [this](TimeSpan left) { _stockTimerText->SetText(StockTimerText(left)); });
    // After a suspension, the period now running began where the periods that passed meanwhile end, as it
    // does for a start after as long a time away.
    const double late = (TimeManager::TimeNow() - end).TotalSeconds();
    // With an interval of 60 and a wake-up 130 seconds after the end, floor(130 / 60) = 2 more
    // periods have passed. The new start is the old end plus 120 seconds, and the next countdown
    // has 50 seconds left.
    const double ended =
        _stockUpdateIntervalInSeconds > 0 && late > 0 ? std::floor(late / _stockUpdateIntervalInSeconds) : 0;
    game->SetFishMongerLastStockUpdate(end + TimeSpan::FromSeconds(ended * _stockUpdateIntervalInSeconds));
    SetStock(0);
  }
}

void FishMarket::SetStock(int fishCount) {
  FishingGameManager::Instance()->SetFishMongerFishCount(fishCount);
  ReadStock();
}

void FishMarket::ReadStock() {
  _currentFishCount = FishingGameManager::Instance()->GetFishMongerFishCount();
  const int limit = FishingGameManager::GetFishMongerMaxFishCount();
  const bool hasSpace = _currentFishCount < limit;
  _buyStateText->SetKey(hasSpace ? "loc_fishmarkethasspace" : "loc_fishmarketfull");
  _buyStateText->SetColor(hasSpace ? kWhite : kFullColor);
  // The count can pass the limit, because a bag is bought whole: with a limit of 20, a count of 23
  // still reads 20/20.
  _buyStockText->SetText(fmt::format("{}/{}", std::min(_currentFishCount, limit), limit));
}

void FishMarket::TriggerEntered(Collider& other) {
  if (!IsCustomer(other)) return;
  // Another market may have bought fish since this one last looked.
  ReadStock();
  // The handle outlives a finished sale, so entering again without having left neither raises the
  // event nor restarts the tally.
  if (!_sale) {
    OnFishMarketEnter.Raise();
    _tally.Begin();
    _sale = Start(SellFish());
  }
  _ShopSignAnimator->Play("ShopSignIn");
  _activeAreaOn->SetActive(true);
}

void FishMarket::TriggerExited(Collider& other) {
  if (!IsCustomer(other)) return;
  if (_sale) {
    OnFishMarketExit.Raise();
    // The routine is stopped before the report, so no further fish can be added to the sum. After
    // a sale that ran to its end, the tally is empty and this report does nothing.
    std::exchange(_sale, {}).Stop();
    _tally.Report("SoldFish");
  }
  _ShopSignAnimator->Play("ShopSignOut");
  _activeAreaOn->SetActive(false);
}

Routine FishMarket::SellFish() {
  // The stage is read before the first fish is sold. A sale begun in Step11 leads to Step12 only
  // if it runs to its end: a full stock, or leaving early, keeps the tutorial where it is.
  const bool inTutorial = CurrentTutorialStage() == TutorialStepIds::Step11;
  // Tested only here: a bag that was let in is bought whole.
  if (_currentFishCount >= FishingGameManager::GetFishMongerMaxFishCount()) co_return;
  while (SellNextFish()) co_await RealSeconds(kSecondsPerFish);
  _tally.Report("SoldFish");
  if (inTutorial) TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step12);
}

bool FishMarket::SellNextFish() {
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  // Empty slots, fish without a species and species without a config are skipped and stay in the
  // bag; the config is needed for the price.
  const auto next = std::ranges::find_if(game->GetFishInBag(), [&](const Shared<FishDataObject>& fish) {
    return fish && fish->FishId != FishIds::None && game->GetFishConfig(fish->FishId);
  });
  if (next == game->GetFishInBag().end()) return false;

  // A copy of the shared pointer, not the iterator, because the fish is about to be taken out of
  // the list that the iterator points into.
  const Shared<FishDataObject> fish = *next;
  const int coins = game->GetFishConfig(fish->FishId)
                        ->CalculateCoinAmount(game->GetFishPoints(*fish), fish->CoinMultiplier);
  _tally.Change(coins);
  // The clamp turns a price of 0 into 1 and a price of 250 into 10.
  CurrencyManager::Instance()->ShowCurrencyParticles(ParticleShowerIds::Coins, kCoinShowerPosition,
                                                     Clamp(coins, 1, kMostCoinParticlesPerSecond),
                                                     kSecondsPerFish);
  AudioManager::Instance()->PlayLootSFX(LootSounds::RewardCoins);
  // Counted first, because taking the fish out is what saves the count.
  SetStock(_currentFishCount + 1);
  game->RemoveFishFromBag(fish);
  return true;
}

}  // namespace Pelorix
