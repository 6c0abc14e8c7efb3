#include "menus/shop/iap_remote_wrapper.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/format.h"
#include "framework/remoteconfig/remote_manager.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {
namespace {

// Seven digits: as many as a price button shows in full, and far more than any price or payout of the shop.
constexpr double kLargestAmount = 9'999'999;

// NaN fails both comparisons, and infinity the second.
bool IsAmount(double number) { return number >= 0 && number <= kLargestAmount; }

// A price below zero would pay the buyer. A price or a payout of more digits than a button shows runs past
// it, and one beyond what a balance holds would be taken or paid as another amount. A currency that the game
// does not know cannot be taken.
bool IsSaleable(const RemoteConfigInAppPurchase& entry) {
  const auto& currencies = EnumTableOf<CurrencyIds>().Members();
  const bool knownCurrency = entry.currencyId != static_cast<int>(CurrencyIds::None) &&
                             std::ranges::count(currencies, entry.currencyId, &EnumTable::Member::value) > 0;
  return entry.enabled == 1 && !entry.iapId.empty() && IsAmount(entry.price) && knownCurrency &&
         std::ranges::all_of(entry.payouts, [](const auto& payout) { return IsAmount(payout.value); });
}

}  // namespace

void RemoteConfigInAppPurchasePayout::Describe(Type<RemoteConfigInAppPurchasePayout>& type) {
  type.Field("payoutId", &RemoteConfigInAppPurchasePayout::payoutId)
      .Field("subtype", &RemoteConfigInAppPurchasePayout::subtype)
      .Field("value", &RemoteConfigInAppPurchasePayout::value);
}

std::string RemoteConfigInAppPurchasePayout::ToString() const {
  return fmt::format("RemoteConfigInAppPurchasePayout: type: {}, subtype: {}, value: {}", payoutId, subtype,
                     ToText(value));
}

void RemoteConfigInAppPurchase::Describe(Type<RemoteConfigInAppPurchase>& type) {
  type.Field("enabled", &RemoteConfigInAppPurchase::enabled)
      .Field("iapId", &RemoteConfigInAppPurchase::iapId)
      .Field("price", &RemoteConfigInAppPurchase::price)
      .Field("currencyId", &RemoteConfigInAppPurchase::currencyId)
      .Field("payouts", &RemoteConfigInAppPurchase::payouts);
}

const RemoteConfigInAppPurchase* IAPRemoteWrapper::GetIap(const std::string& id) const {
  return FindEntry(_loadedIAPs, &RemoteConfigInAppPurchase::iapId, id);
}

void IAPRemoteWrapper::LoadRemotes() {
  const Ref<RemoteManager> remote = RemoteManager::Instance();
  if (remote->GetJsonFromRemote(IAP_SETTINGS_REMOTE_KEY).empty()) return;

  _loadedIAPs.clear();
  // Purchases are found by their id whatever its case: a second entry of a product would show one price and
  // be sold at another. The ids seen so far are kept, so that a long catalogue is read in one pass.
  std::unordered_set<std::string> ids;
  for (const std::string& json : remote->GetJsonsFromRemote(IAP_PREFIX_REMOTE_KEY)) {
    const auto entry = RemoteManager::ReadJsonToObject<RemoteConfigInAppPurchase>(json);
    if (!entry || !IsSaleable(*entry)) continue;
    if (!ids.insert(ToLower(entry->iapId)).second) {
      Log::Error("The shop lists {} more than once; only its first entry is sold", entry->iapId);
      continue;
    }
    _loadedIAPs.push_back(*entry);
  }
  RemoteWrapper::LoadRemotes();
  OnRemoteConfigInAppPurchasesLoaded.Raise(_loadedIAPs);
}

}  // namespace Pelorix
