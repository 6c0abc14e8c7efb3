/*
 * Fills the shop with buttons for the purchases that IapManager offers and keeps tabs and badges
 * in step with them. Enabling prepares the layout, while the buttons wait until the store is
 * initialized; Init then sorts the purchases, builds a button for each that has a listing and a
 * section, and lays them out. After that, the menu and trophy road events refresh what is shown.
 * The static targetTab carries a request for a tab in from outside, and each section's freeIaps
 * decides its badge.
 */
#include "menus/shop/shop_ui_handler.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_rect.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/ads/ads_manager.h"
#include "menus/hub/menu_handler.h"
#include "menus/shop/iap_manager.h"
#include "menus/shop/iap_shop_button.h"
#include "menus/shop/shop_content.h"
#include "menus/shop/shop_tab.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "progression/trophyroad/trophy_road_ui.h"

namespace Pelorix {
namespace {

using Tabs = ShopUIHandler::Tabs;

constexpr const char* kSource = "Shop";

// Where an entry stands in the shop, and what its button says that it holds.
struct Listing {
  Tabs tab;
  int amount;
  // Stays None for coins and gems, which are listed without a reward.
  RewardIds reward = RewardIds::None;
};

// Shards are shown as 1, whatever their number. Without shard packs the payout's own amount is
// shown; otherwise only the first pack counts, and a pack without a config shows 0.
int ShownAmount(const RewardConfigScriptable& reward, const PurchasePayout& payout) {
  if (reward.randomizerShardCount >= 1) return 1;
  if (reward.shardPacks.empty()) return payout.Amount();
  const auto pack = GameWrapper::Instance()->GetShardpackConfig(reward.shardPacks.front());
  return pack ? pack->GetTotalRiggedShardPackCount() : 0;
}

// Nothing for an entry whose first payout has no section, or would grant nothing.
std::optional<Listing> ListingOf(const Purchase& purchase) {
  if (purchase.Payouts.empty()) return std::nullopt;
  const PurchasePayout& payout = purchase.Payouts.front();
  if (payout.Currency() == IAPPayout::Coin) return Listing{Tabs::Coins, payout.Amount()};
  if (payout.Currency() == IAPPayout::Gem) return Listing{Tabs::Gems, payout.Amount()};
  const Shared<RewardConfigScriptable> reward = payout.Reward();
  if (!reward) return std::nullopt;
  // The section of a reward hangs on its asset's name: with "Power" in it, in just this case, it
  // goes to Powers, else to Packs. Renaming an asset can therefore move its button.
  const bool isPower = reward->AssetName().find("Power") != std::string::npos;
  return Listing{isPower ? Tabs::Powers : Tabs::Packs, ShownAmount(*reward, payout), reward->id};
}

// A pack that still has time to wait gets no badge. After that, only a pack in the Packs tab that
// can be had for a rewarded ad has a further condition: the ad must be available now.
bool DeservesBadge(const FreePackConfigScriptable::FreePackInfo& pack, Tabs tab) {
  if (pack.TimeUntilFree().ticks > 0) return false;
  if (tab != Tabs::Packs || !pack.canPurchaseWithRewardedAd) return true;
  return AdsManager::Instance() && AdsManager::Instance()->IsRewardedAdAvailable(pack.rewardedAdPlacement);
}

}  // namespace

REGISTER_TYPE(ShopUIHandler);

void ShopUIHandler::Section::Describe(Type<Section>& type) {
  type.Optional("content", &Section::content)
      .Optional("buttonTemplate", &Section::buttonTemplate)
      .Optional("buttonBackground", &Section::buttonBackground)
      .Optional("tab", &Section::tab)
      .Optional("badge", &Section::badge);
}

void ShopUIHandler::Describe(Type<ShopUIHandler>& type) {
  type.Field("_portrait", &ShopUIHandler::_portrait)
      .Optional("_tabs", &ShopUIHandler::_tabs)
      .Field("_packs", &ShopUIHandler::_packs)
      .Field("_coins", &ShopUIHandler::_coins)
      .Field("_gems", &ShopUIHandler::_gems)
      .Field("_powers", &ShopUIHandler::_powers);
}

// The fields must stand in the order of the Tabs enum, because the tab's value is the index. A
// pointer to member lets both the const and the mutable SectionOf share this table.
ShopUIHandler::Section ShopUIHandler::* ShopUIHandler::FieldOf(Tabs tab) {
  constexpr std::array kFields{&ShopUIHandler::_packs, &ShopUIHandler::_coins, &ShopUIHandler::_gems,
                               &ShopUIHandler::_powers};
  return kFields.at(static_cast<size_t>(tab));
}

void ShopUIHandler::Enabling() {
  // Portrait has no use for the tab bar, as it shows the content of all sections at once.
  if (_portrait && _tabs) _tabs->SetActive(false);
  for (const Tabs tab : EnumValues<Tabs>()) {
    const Section& section = SectionOf(tab);
    if (!section.content) continue;
    if (_portrait) {
      section.content->Owner().SetActive(true);
    } else {
      // In landscape a section with content must have a tab as well, since this line and SelectTab
      // both use it.
      ListenWhileEnabled(section.tab->OnClicked, [this, tab] { SelectTab(tab); });
    }
  }
  if (!_portrait) SelectTab(Tabs::Packs);
}

void ShopUIHandler::FirstFrame() {
  // The store may be ready before or after this component, so Init either runs at once or waits
  // for the event.
  if (IapManager::StoreIsInitialized) return Init();
  Listen(IapManager::OnInitializeCompleted, &ShopUIHandler::Init);
}

void ShopUIHandler::Init() {
  // Init must run only once: InitializeIAPButtons adds buttons without removing earlier ones, so a
  // second completion event would double them.
  IapManager::OnInitializeCompleted.Unsubscribe(this, &ShopUIHandler::Init);
  InitializeIAPButtons();
  Listen(MenuHandler::OnMenuSoonToBeActive, &ShopUIHandler::MenuBecameActive);
  Listen(TrophyRoadUI::OnTrophyRoadClosed, &ShopUIHandler::RefreshIAPButtons);
}

void ShopUIHandler::MenuBecameActive(MenuIds menu) {
  if (menu != MenuIds::Shop) return;
  // In landscape SelectTab makes the two equal, so they differ only if targetTab was written from
  // outside since then.
  if (_activeTab != targetTab) SelectTab(targetTab);
  RefreshNotificationBadgesOnTabs();
  RefreshIAPButtons();
}

void ShopUIHandler::OrderPurchases(std::vector<Shared<Purchase>>& purchases) {
  // The key is a pair whose first part is false for soft currencies, and false sorts before true.
  // Soft 500, hard 3 and soft 200 become soft 200, soft 500, hard 3. Equal keys keep their order.
  std::ranges::stable_sort(purchases, {}, [](const Shared<Purchase>& purchase) {
    return std::pair(purchase->CurrencyType() == CurrencyIds::Hard, purchase->PriceInt());
  });
}

void ShopUIHandler::InitializeIAPButtons() {
  // This is a reference, so the manager's own list is sorted in place.
  std::vector<Shared<Purchase>>& purchases = IapManager::Instance()->Purchases();
  OrderPurchases(purchases);
  for (const Shared<Purchase>& purchase : purchases) InitializeIAPButton(purchase);
  // The layout takes a section's whole list of buttons, so it comes after the last one is made.
  SetupIAPButtonLayouts();
}

void ShopUIHandler::InitializeIAPButton(const Shared<Purchase>& purchase) {
  const std::optional<Listing> listing = ListingOf(*purchase);
  if (!listing || !ContentOf(listing->tab)) return;
  Section& section = SectionOf(listing->tab);
  // An id that the enum does not know becomes none. Its button is still made, but it is never
  // recorded among the free ones.
  const IAPIds iapId = ParseEnum<IAPIds>(purchase->Id, /*ignoreCase=*/true).value_or(IAPIds::none);

  const Ref<SceneObject> object = Instantiate(section.buttonTemplate, section.content->Content());
  // Of the new buttons, this method switches on again only those with a free pack.
  object->SetActive(false);
  section.buttons.emplace_back(&UiRect::Of(*object));
  const Ref<IAPShopButton> button = object->Get<IAPShopButton>();
  // The paid click needs nothing but the purchase, while the free click also holds the shop, whose
  // badges it refreshes.
  button->Setup({
      .name = purchase->Id,
      .description = "IAP Button",
      .price = ToText(purchase->PriceInt()),
      .rewardAmount = "x" + ToText(listing->amount),
      .iapId = iapId,
      .backgroundImage = section.buttonBackground,
      .onClickDelegate = [purchase] { OnClickIAP(purchase); },
      .onClickFreeDelegate = [shop = Ref<ShopUIHandler>(this), purchase] { shop->OnClickFreeIAP(purchase); },
      .currencyType = purchase->CurrencyType(),
      .packReward = listing->reward,
      // No store is connected.
      .enabled = purchase->CurrencyType() != CurrencyIds::Hard,
  });

  const auto* freePack = Config<FreePackConfigScriptable>()->TryGetFreePackInfo(iapId);
  if (!freePack) return;
  object->SetActive(true);
  button->AdditionalFreeItemSetup(*freePack);
  // Only ids whose free pack info was just found get in here. The badge refresh relies on that
  // when it dereferences the lookup without a check.
  if (iapId != IAPIds::none) section.freeIaps.push_back(iapId);
}

void ShopUIHandler::SetupIAPButtonLayouts() {
  for (const Tabs tab : EnumValues<Tabs>()) {
    if (ContentOf(tab)) ContentOf(tab)->LayOut(SectionOf(tab).buttons);
  }
}

void ShopUIHandler::OnClickIAP(const Shared<Purchase>& purchase) {
  IapManager::Instance()->Buy(purchase, /*ignoreSoftCurrencyCost=*/false, kSource,
                              EnumName(purchase->CurrencyType()));
}

void ShopUIHandler::OnClickFreeIAP(const Shared<Purchase>& purchase) {
  IapManager::Instance()->Buy(purchase, /*ignoreSoftCurrencyCost=*/true, kSource, "Free");
  // The pack just taken may no longer be ready, which can change its section's badge.
  RefreshNotificationBadgesOnTabs();
}

void ShopUIHandler::SelectTab(Tabs tab) {
  // Enabling also selects a tab, possibly while another menu is active; the screen is then left as
  // it is.
  if (MenuHandler::ActiveMenu == MenuIds::Shop) {
    GameBootstrapper::SetScreen(fmt::format("{}- {}", MenuIds::Shop, tab));
  }
  // Portrait stops here, so _activeTab and targetTab keep their values.
  if (_portrait) return;
  for (const Tabs each : EnumValues<Tabs>()) {
    const Section& section = SectionOf(each);
    if (!section.content) continue;
    each == tab ? section.tab->SelectTab() : section.tab->UnselectTab();
    section.content->Owner().SetActive(each == tab);
  }
  // Both are set, or the next MenuBecameActive would switch back to an older target after a click
  // on a tab.
  _activeTab = targetTab = tab;
  RefreshNotificationBadgesOnTabs();
}

void ShopUIHandler::RefreshNotificationBadgesOnTabs() {
  for (const Tabs tab : EnumValues<Tabs>()) {
    const Section& section = SectionOf(tab);
    if (!section.badge) continue;
    const bool hasReadyPack = std::ranges::any_of(section.freeIaps, [tab](IAPIds id) {
      return DeservesBadge(*Config<FreePackConfigScriptable>()->TryGetFreePackInfo(id), tab);
    });
    // The badge's whole object is switched, and in portrait it is always off.
    section.badge->Owner().SetActive(!_portrait && hasReadyPack);
  }
}

}  // namespace Pelorix
