#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

// An amount, and its cap if it has one.
using CurrencyBalance = std::pair<int, std::optional<int>>;
using CurrencyEntry = std::pair<CurrencyIds, CurrencyBalance>;

struct CurrencyDataObject {
  CurrencyDataObject();
  static void Describe(Type<CurrencyDataObject>& type);

  // The one that changed last stands last.
  std::vector<CurrencyEntry> currencies;
  std::string LastTimeEnergyGiven;
};

// The balances of coins, gems and energy. A change is stored at once, but the currency bar hears of it only
// when its particles arrive or a screen flushes the queue. `from` and `fromId` tell analytics what caused it.
class CurrencyManager : public GenericManager<CurrencyManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaCurrencyDataObject";

  // Currency, new amount, change, old amount, cap, from, fromId.
  using ChangeEvent = Event<CurrencyIds, int, int, int, std::optional<int>, std::string, std::string>;
  static inline ChangeEvent OnCurrencyUpdated;
  static inline ChangeEvent OnCurrencyAnalyticsEvent;
  // Currency, new amount, change, old amount, cap.
  static inline Event<CurrencyIds, int, int, int, std::optional<int>> OnCurrencyUpdatedVisuals;
  // Shower, position, emit rate, emit seconds.
  static inline Event<ParticleShowerIds, Vec3, int, float> OnShowCurrencyParticles;

  // Nothing for a currency that the game does not have.
  std::optional<int> GetCurrencyAmount(CurrencyIds currency) const;
  std::optional<int> GetCurrencyMaxValue(CurrencyIds currency) const;
  std::optional<CurrencyBalance> GetCurrencyPair(CurrencyIds currency) const;
  // An entry of None for such a currency.
  CurrencyEntry GetCurrency(CurrencyIds currency) const;
  // In UTC.
  DateTime LastTimeEnergyGiven() const;

  bool CanChangeCurrencyAmount(CurrencyIds currency, int changeAmount, bool allowToGoUnderZero = false) const;
  // The usual change: refused below zero, and held to the stored cap.
  bool ChangeCurrencyAmount(CurrencyIds currency, int changeAmount, const std::string& from,
                            const std::string& fromId);
  // A `maxValue` replaces the stored cap.
  bool ChangeCurrencyAmount(CurrencyIds currency, int changeAmount, bool allowToGoUnderZero,
                            std::optional<int> maxValue, const std::string& from, const std::string& fromId,
                            bool allowToGoOverMax = false, bool sendAnalytics = true);
  // Stores the amount whatever the cap.
  void SetCurrency(CurrencyIds currency, int amount, std::optional<int> maxValue, const std::string& from,
                   const std::string& fromId, bool sendAnalytics = true);
  void SetCurrencyAmount(CurrencyIds currency, int amount, std::optional<int> maxValue,
                         const std::string& from, const std::string& fromId);
  void ResetCurrencies();
  // Grants the energy of this many intervals, and begins a new one.
  void ReplenishEnergy(int times);
  // For those who change coins step by step without analytics and report the sum afterwards.
  void SendCurrencyAnalyticsUpdate(CurrencyIds currency, int newAmount, int change, int oldAmount,
                                   std::optional<int> maxValue, const std::string& from,
                                   const std::string& fromId) const;

  // Sends a shower to the currency bar; its arrival plays the first queued visual of that shower.
  void ShowCurrencyParticles(ParticleShowerIds showerId, int amount, Vec3 position);
  void ShowCurrencyParticles(ParticleShowerIds showerId, Vec3 position, int emitRate, float emitDuration);
  // Always false.
  bool DequeueVisuals(ParticleShowerIds id, bool justTheFirst);
  void DequeueAllVisuals();

  std::string ToAnalyticsEventString(const std::string& valueDelim, const std::string& itemDelim) const;

  // The updates that the currency bar has yet to show, oldest first. The profile queues its own here too.
  std::vector<std::pair<ParticleShowerIds, std::function<void()>>> ParticleActionQueue;

 private:
  Routine InitializeManager() override;
  Routine RegenerateEnergy();
  void RestartEnergyInterval();
  void ResetCurrency(CurrencyIds currency);
  void Save() const;

  Shared<CurrencyDataObject> _currencyDataObject;
};

}  // namespace Pelorix
