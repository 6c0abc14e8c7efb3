/*
 * Holds the player's balances in the save, gives energy as time passes, and delays the visible
 * side of a change until its particles have landed. Changes end in SetCurrency, which replaces the
 * entry, saves, raises the event for game logic at once and queues a second event for the display.
 * ShowCurrencyParticles plays the queued one when its shower is over. Startup cleans the loaded
 * entries before it fills in the absent ones, and starts the energy loop last.
 */
#include "gamedata/currencies/currency_manager.h"

#include <algorithm>
#include <set>

#include "engine/engine.h"
#include "framework/audio/audio_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/amounts.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/registry/entry_lookup.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "services/analytics/analytics_manager_meta.h"

namespace Pelorix {
namespace {

constexpr float kEmitSeconds = 0.5f;
// From the last particle's start to its arrival at the bar.
constexpr float kFlightSeconds = 0.5f;

// How thick the shower for an amount is, and how it sounds.
struct ShowerStyle {
  ParticleShowerIds id;
  // The amount is divided by this and the result kept between the two rates below: 600 coins give
  // 10, 6000 give 100, and 30000 would give 500 but are held at 350.
  int amountPerRate;
  int lowestRate;
  int highestRate;
  LootSounds sound;
};

// A shower without a row here still plays, at a rate of 1 and without a sound.
constexpr ShowerStyle kShowerStyles[] = {
    {ParticleShowerIds::Coins, 60, 10, 350, LootSounds::RewardCoins},
    {ParticleShowerIds::Gems, 12, 10, 350, LootSounds::RewardDiamond},
    {ParticleShowerIds::Energy, 1, 1, 100, LootSounds::RewardEnergy},
    {ParticleShowerIds::Xp, 1, 1, 400, LootSounds::RewardDiamond},
    {ParticleShowerIds::Trophies, 1, 1, 400, LootSounds::RewardFinger},
};

// None tells SetCurrency to queue no visual, since no shower would come to play it.
ParticleShowerIds ShowerOf(CurrencyIds currency) {
  switch (currency) {
    case CurrencyIds::Coin:
      return ParticleShowerIds::Coins;
    case CurrencyIds::Gem:
      return ParticleShowerIds::Gems;
    case CurrencyIds::Energy:
      return ParticleShowerIds::Energy;
    default:
      return ParticleShowerIds::None;
  }
}

std::string StampOfNow() { return TimeManager::DateTimeToString(TimeManager::TimeNow()); }

// Nothing could ever be added to such a balance.
bool IsImpossible(const CurrencyEntry& entry) {
  const auto& [amount, cap] = entry.second;
  return amount < 0 || (cap && *cap <= 0);
}

// The wallet shows the first possible entry of a currency, and a change replaces all of its entries with one,
// so the game writes no other; the rest, and entries of no currency that the game has, go.
void KeepOneEntryPerCurrency(std::vector<CurrencyEntry>& currencies) {
  const std::vector<CurrencyIds> known = EnumValues<CurrencyIds>();
  std::set<CurrencyIds> unseen(known.begin(), known.end());
  // None is a value of the enum but not a currency, so an entry saved under it is dropped as well.
  unseen.erase(CurrencyIds::None);
  std::erase_if(currencies, [&](const CurrencyEntry& entry) { return unseen.erase(entry.first) == 0; });
}

}  // namespace

REGISTER_TYPE(CurrencyManager);

// A new save counts its first energy interval from now.
CurrencyDataObject::CurrencyDataObject() : LastTimeEnergyGiven(StampOfNow()) {}

void CurrencyDataObject::Describe(Type<CurrencyDataObject>& type) {
  type.Field("currencies", &CurrencyDataObject::currencies)
      .Field("LastTimeEnergyGiven", &CurrencyDataObject::LastTimeEnergyGiven);
}

Routine CurrencyManager::InitializeManager() {
  // Analytics must be listening by the time of the first fill.
  co_await UntilInitialized<SaveGameManager, GameWrapper, AnalyticsManagerMeta, TimeManager>();
  _currencyDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<CurrencyDataObject>(TESSEL_SAVE_FILE_NAME);
  // This goes before the removal of duplicates, or a bad first entry would push out a good later
  // one: of Coin -5 and Coin 80, the 80 must remain.
  std::erase_if(_currencyDataObject->currencies, IsImpossible);
  KeepOneEntryPerCurrency(_currencyDataObject->currencies);
  MendText(_currencyDataObject->LastTimeEnergyGiven);
  // All of them are missing for a new player.
  for (const CurrencyIds currency : EnumValues<CurrencyIds>()) {
    // A currency without a row in the config stays absent, and ChangeCurrencyAmount then refuses
    // it.
    if (!GetCurrencyPair(currency)) ResetCurrency(currency);
  }
  // The first fill queues visuals that no shower will follow, so they are played here.
  DequeueAllVisuals();
  Start(RegenerateEnergy());
  EndInitialization();
}

void CurrencyManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

std::optional<CurrencyBalance> CurrencyManager::GetCurrencyPair(CurrencyIds currency) const {
  if (currency == CurrencyIds::None) return std::nullopt;
  return ValueOf(FindEntry(_currencyDataObject->currencies, &CurrencyEntry::first, currency),
                 &CurrencyEntry::second);
}

std::optional<int> CurrencyManager::GetCurrencyAmount(CurrencyIds currency) const {
  const auto balance = GetCurrencyPair(currency);
  return balance ? std::optional(balance->first) : std::nullopt;
}

std::optional<int> CurrencyManager::GetCurrencyMaxValue(CurrencyIds currency) const {
  const auto balance = GetCurrencyPair(currency);
  // Empty means either that there is no balance or that the balance has no cap.
  return balance ? balance->second : std::nullopt;
}

CurrencyEntry CurrencyManager::GetCurrency(CurrencyIds currency) const {
  const auto balance = GetCurrencyPair(currency);
  // A caller recognises an absent currency by the id None in the result.
  return {balance ? currency : CurrencyIds::None, balance.value_or(CurrencyBalance())};
}

bool CurrencyManager::CanChangeCurrencyAmount(CurrencyIds currency, int changeAmount,
                                              bool allowToGoUnderZero) const {
  const auto amount = GetCurrencyAmount(currency);
  // The sum saturates, so a huge gain cannot wrap round to a negative number and be refused. An
  // absent currency is refused even when going under zero is allowed.
  return amount && (allowToGoUnderZero || HeldSum(*amount, changeAmount) >= 0);
}

bool CurrencyManager::ChangeCurrencyAmount(CurrencyIds currency, int changeAmount, const std::string& from,
                                           const std::string& fromId) {
  return ChangeCurrencyAmount(currency, changeAmount, false, std::nullopt, from, fromId);
}

bool CurrencyManager::ChangeCurrencyAmount(CurrencyIds currency, int changeAmount, bool allowToGoUnderZero,
                                           std::optional<int> maxValue, const std::string& from,
                                           const std::string& fromId, bool allowToGoOverMax,
                                           bool sendAnalytics) {
  // Passing this check also proves that the balance exists, which the dereference below relies on.
  if (!CanChangeCurrencyAmount(currency, changeAmount, allowToGoUnderZero)) return false;
  const auto [amount, storedCap] = *GetCurrencyPair(currency);
  // A maximum given by the caller takes the place of the stored cap, and is saved with the new
  // amount.
  const std::optional<int> cap = maxValue ? maxValue : storedCap;
  int newAmount = HeldSum(amount, changeAmount);
  // At 18 of 20, a gain of 5 ends at 20. The call still returns true, and the events report a
  // change of 2.
  if (cap && !allowToGoOverMax) newAmount = std::min(newAmount, *cap);
  SetCurrency(currency, newAmount, cap, from, fromId, sendAnalytics);
  return true;
}

void CurrencyManager::SetCurrency(CurrencyIds currency, int amount, std::optional<int> maxValue,
                                  const std::string& from, const std::string& fromId, bool sendAnalytics) {
  if (currency == CurrencyIds::None) return;
  const int oldAmount = GetCurrencyAmount(currency).value_or(0);
  const int change = HeldDifference(amount, oldAmount);
  std::vector<CurrencyEntry>& currencies = _currencyDataObject->currencies;
  std::erase_if(currencies, [&](const CurrencyEntry& entry) { return entry.first == currency; });
  currencies.emplace_back(currency, CurrencyBalance(amount, maxValue));
  // Saving comes before the events, so their handlers already find the new balance in place.
  Save();

  OnCurrencyUpdated.Raise(currency, amount, change, oldAmount, maxValue, from, fromId);
  if (sendAnalytics) SendCurrencyAnalyticsUpdate(currency, amount, change, oldAmount, maxValue, from, fromId);
  if (ShowerOf(currency) == ParticleShowerIds::None) return;
  // The numbers are copied into the queued visual, so it shows its own change even when others
  // have followed before it plays.
  ParticleActionQueue.emplace_back(ShowerOf(currency), [=] {
    OnCurrencyUpdatedVisuals.Raise(currency, amount, change, oldAmount, maxValue);
  });
}

void CurrencyManager::SetCurrencyAmount(CurrencyIds currency, int amount, std::optional<int> maxValue,
                                        const std::string& from, const std::string& fromId) {
  // Without a maximum the amount is its own limit, and the entry is stored with no cap, whatever
  // cap it had before.
  SetCurrency(currency, std::min(amount, maxValue.value_or(amount)), maxValue, from, fromId);
}

void CurrencyManager::ResetCurrencies() {
  for (const CurrencyIds currency : EnumValues<CurrencyIds>()) ResetCurrency(currency);
}

void CurrencyManager::ResetCurrency(CurrencyIds currency) {
  const auto* row = Config<CurrencyConfigScriptable>()->GetCurrencyData(currency);
  if (!row) return;
  SetCurrency(currency, row->initialValue, row->hasCap ? std::optional(row->cap) : std::nullopt, "Init",
              "Init");
}

void CurrencyManager::SendCurrencyAnalyticsUpdate(CurrencyIds currency, int newAmount, int change,
                                                  int oldAmount, std::optional<int> maxValue,
                                                  const std::string& from, const std::string& fromId) const {
  // This event is apart from OnCurrencyUpdated, so a change made with sendAnalytics off still
  // reaches the game's own listeners.
  OnCurrencyAnalyticsEvent.Raise(currency, newAmount, change, oldAmount, maxValue, from, fromId);
}

DateTime CurrencyManager::LastTimeEnergyGiven() const {
  return TimeManager::StringToDateTime(_currencyDataObject->LastTimeEnergyGiven);
}

// The game's clock never runs back (TimeManager::TimeNow). A grant that still lies ahead of it (a save from
// before the game kept its own clock, or a damaged one) begins its interval again now, so that it never holds
// energy back for longer than that.
Routine CurrencyManager::RegenerateEnergy() {
  const double intervalSeconds = Config<CurrencyConfigScriptable>()->energyGainIntervalInSeconds;
  // A stamp that cannot be read is replaced before the loop, which needs a date to count from.
  if (!DateTime::Parse(_currencyDataObject->LastTimeEnergyGiven)) RestartEnergyInterval();
  while (true) {
    if (TimeManager::BeginAgainIfAhead(_currencyDataObject->LastTimeEnergyGiven)) Save();
    double elapsedSeconds = (TimeManager::TimeNow() - LastTimeEnergyGiven()).TotalSeconds();
    // Time spent away is paid in one go: with an interval of 300 seconds, 1000 elapsed seconds
    // give 3 intervals. The 100 left over are dropped, because the grant restarts the interval
    // from now.
    if (const int intervals = HeldToInt(elapsedSeconds / intervalSeconds); intervals >= 1) {
      ReplenishEnergy(intervals);
      elapsedSeconds = 0;
    }
    // Cutting the fraction makes the wait end just after the interval instead of just before it:
    // 120.7 of 300 seconds waits 180 more. Since a whole interval has been paid above, at least
    // one second is left to wait.
    co_await TimeManager::UntilTime(TimeManager::TimeNow() +
                                    TimeSpan::FromSeconds(intervalSeconds - std::trunc(elapsedSeconds)));
  }
}

void CurrencyManager::ReplenishEnergy(int times) {
  const auto config = Config<CurrencyConfigScriptable>();
  // The product is made in 64 bits and then held to int, so a very long absence cannot overflow.
  // The stored cap is applied by ChangeCurrencyAmount.
  ChangeCurrencyAmount(CurrencyIds::Energy, HeldToInt(int64_t{times} * config->energyGainAmountPerInterval),
                       "Timer", fmt::format("{} Seconds", config->energyGainIntervalInSeconds));
  // The interval restarts even when energy was already full, so time spent at the cap is not saved
  // up for later.
  RestartEnergyInterval();
  // No particles fly for energy from the timer, so a queued visual is played at once.
  DequeueVisuals(ParticleShowerIds::Energy, true);
}

void CurrencyManager::RestartEnergyInterval() {
  _currencyDataObject->LastTimeEnergyGiven = StampOfNow();
  Save();
}

void CurrencyManager::ShowCurrencyParticles(ParticleShowerIds showerId, int amount, Vec3 position) {
  if (showerId == ParticleShowerIds::None || amount == 0) return;
  int emitRate = 1;
  if (const auto style = std::ranges::find(kShowerStyles, showerId, &ShowerStyle::id);
      style != std::end(kShowerStyles)) {
    // Small amounts are lifted to the lowest rate: 59 coins divide to 0 and still emit at 10.
    emitRate = std::clamp(amount / style->amountPerRate, style->lowestRate, style->highestRate);
    AudioManager::Instance()->PlayLootSFX(style->sound);
  }
  ShowCurrencyParticles(showerId, position, emitRate, kEmitSeconds);
}

void CurrencyManager::ShowCurrencyParticles(ParticleShowerIds showerId, Vec3 position, int emitRate,
                                            float emitDuration) {
  OnShowCurrencyParticles.Raise(showerId, position, emitRate, emitDuration);
  // The bar should move when the last particle lands: a shower of 0.5 seconds plays its visual 1
  // second after it starts.
  CallAfter(emitDuration + kFlightSeconds, [this, showerId] {
    DequeueVisuals(showerId, true);
    // A visual queued for Level has its turn right after the one for Xp, as the same particles
    // stand for both.
    if (showerId == ParticleShowerIds::Xp) DequeueVisuals(ParticleShowerIds::Level, true);
  });
}

// Visuals leave the queue before they are played, since their handlers may queue or play others.
bool CurrencyManager::DequeueVisuals(ParticleShowerIds id, bool justTheFirst) {
  do {
    // The search begins at the front in each round, because the visual just played may have
    // changed the queue and made older iterators invalid. The oldest entry of this id is therefore
    // played first.
    const auto queued =
        std::ranges::find_if(ParticleActionQueue, [&](const auto& entry) { return entry.first == id; });
    if (queued == ParticleActionQueue.end()) break;
    const std::function<void()> visual = std::move(queued->second);
    ParticleActionQueue.erase(queued);
    // An empty function would throw when called, so it is skipped, though its entry is used up.
    if (visual) visual();
  } while (!justTheFirst);
  return false;
}

// Going by the id at the front plays everything in the order it was queued. Each round removes an
// entry, and visuals queued by a handler meanwhile are played too.
void CurrencyManager::DequeueAllVisuals() {
  while (!ParticleActionQueue.empty()) DequeueVisuals(ParticleActionQueue.front().first, true);
}

std::string CurrencyManager::ToAnalyticsEventString(const std::string& valueDelim,
                                                    const std::string& itemDelim) const {
  std::vector<std::string> entries;
  for (const auto& [currency, balance] : _currencyDataObject->currencies) {
    const auto& [amount, cap] = balance;
    // A currency without a cap passes an empty text in the cap's place, so each entry is built
    // from three parts.
    entries.push_back(Join({EnumName(currency), ToText(amount), cap ? ToText(*cap) : ""}, valueDelim));
  }
  return Join(entries, itemDelim);
}

}  // namespace Pelorix
