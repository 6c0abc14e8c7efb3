/*
 * Tests the shop from the catalogue the server sends to the coins, gems and cards a purchase
 * leaves behind. Most catalogue tests put their own entries in the server's answer before the game
 * starts, then set the wallet, tap through the shop and compare texts and balances. Other tests
 * call the purchase code directly to pin down its events, payouts and rounding, and the last group
 * plays the bundled catalogue and a shop with tabs. The order matters throughout: catalogue and
 * tuning come before the start, the wallet after it.
 */
#include "engine/net/http_request.h"
#include "engine/reflect/content.h"
#include "engine/ui/ui_inspector.h"
#include "framework/bootstrap/bootstrap_config_scriptable.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "gamedata/amounts.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"
#include "menus/hub/menu_handler.h"
#include "menus/shop/iap_info_popup.h"
#include "menus/shop/iap_manager.h"
#include "menus/shop/iap_shop_button.h"
#include "menus/shop/iap_wrapper_scriptable.h"
#include "menus/shop/shop_tab.h"
#include "playtest/bot/bot.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"
#include "support/loopback_server.h"

namespace Pelorix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

int Coins() { return *Wallet().GetCurrencyAmount(CurrencyIds::Coin); }
int Gems() { return *Wallet().GetCurrencyAmount(CurrencyIds::Gem); }

// Overwrites both balances instead of adding to them, then empties the queue of visuals, so that
// what a test sees afterwards comes from its own purchase.
void SetWallet(int coins, int gems) {
  Wallet().SetCurrency(CurrencyIds::Coin, coins, {}, "test", "test");
  Wallet().SetCurrency(CurrencyIds::Gem, gems, {}, "test", "test");
  Wallet().DequeueAllVisuals();
}

// Sums over every kind of card, so a test can tell that a random pack was granted without knowing
// which cards it held.
int CardsOwned() {
  int cards = 0;
  for (const ShardIds shard : EnumValues<ShardIds>()) cards += Inventory().GetShardCount(shard);
  return cards;
}

// The visible text whose path ends like this.
std::string TextAt(const std::string& path) {
  // The first match wins and only the end of the path is compared, so a caller needs an ending
  // long enough to be unique. The "(none)" result lets a test expect that a text is absent.
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.kind == UiElement::Kind::Text && element.object->Path().ends_with(path)) return element.text;
  }
  return "(none)";
}

std::vector<std::string> ProductsOnSale() {
  std::vector<std::string> names;
  for (const auto& button : Scenes::FindAll<IAPShopButton>()) {
    // Buttons in a hidden section or under a hidden parent do not count as on sale. The names come
    // in the order in which the buttons are found, so a test with several products compares them
    // unordered.
    if (button->Owner().IsActiveInHierarchy()) names.push_back(button->Owner().Name());
  }
  return names;
}

// An answer that switches the bundled entries off and holds these members instead.
std::string CatalogueAnswer(std::string members) {
  const Value bundled = Content::ReadYaml("remote/shop.yaml");
  for (const auto& [key, value] : bundled.Members()) {
    // Each bundled product gets an empty object, which lacks the "enabled":1 that an entry needs
    // to be sold. The text added starts with a comma, so the members passed in must hold at least
    // one entry and must not end with a comma. Keys without the iap_ prefix, such as the settings,
    // stay as bundled.
    if (key.starts_with("iap_")) members += fmt::format(R"(,"{}":{{}})", key);
  }
  return "{" + members + "}";
}

void ServeCatalogue(std::string members) {
  // The responder ignores the request and gives the same answer each time. It has to be in place
  // before the game starts and asks for its catalogue.
  HttpRequest::SetResponder([answer = CatalogueAnswer(std::move(members))](const HttpMessage&) {
    return HttpResponse{200, answer};
  });
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = "http://localhost/config";
}

// Covers three kinds of price: iap_a has none and is free, iap_b names no currency and costs
// coins, and iap_c costs 10 gems through currencyId 1. A payoutId of 1 grants currency and 2 a
// card pack. The fractions are deliberate: 99.5 is debited as 99, and 2.5 gems are granted as 2.
constexpr const char* kSmallCatalogue = R"(
  "iap_a": {"enabled":1, "iapId":"shardpack1", "payouts":[{"payoutId":2, "subtype":"Iap1"}]},
  "iap_b": {"enabled":1, "iapId":"gempack2", "price":99.5, "payouts":[{"payoutId":1, "subtype":"gem", "value":2.5}]},
  "iap_c": {"enabled":1, "iapId":"powerpack2", "price":10, "currencyId":1,
            "payouts":[{"payoutId":2, "subtype":"Iap7"}, {"payoutId":1, "subtype":"Coin", "value":7}]})";

// Runs in the main menu and in the world. The parameter is the script that leads there.
class ShopByInput : public testing::TestWithParam<const char*> {
 protected:
  void Arrive() {
    ServeCatalogue(kSmallCatalogue);
    StartGame(_options);
    Playtest::Run(GetParam());
  }
  static void OpenShopAt(const char* counter) { Playtest::Run(fmt::format("tap {}; wait 1", counter)); }

  // Kept in the fixture so that both processes of a restart test start from the same options.
  Playtest::Options _options = AfterTutorial();
};

// The first script is named MainMenu and any other World. GoogleTest does not accept duplicate
// names, so a third script needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(, ShopByInput, testing::Values("wait 1", "wait 1; tap Play; wait 10"),
                         [](const auto& info) { return info.index == 0 ? "MainMenu" : "World"; });

TEST_P(ShopByInput, APurchaseDebitsAndGrantsWhatItsButtonSaysOnce) {
  Arrive();
  SetWallet(250, 0);
  OpenShopAt("GemsSlot/Gems");
  EXPECT_EQ(TextAt("gempack2/Card/Buy/Price/Amount"), "99");
  EXPECT_EQ(TextAt("gempack2/Card/Quantity"), "x2");

  // The position is looked up once, so the second tap lands on the same point whatever the first
  // has changed there. One purchase leaves 250 - 99 = 151 coins; two would leave 52.
  const Vec2 buy = Bot::Find("gempack2/Card/Buy").value();
  Playtest::Tap(buy);
  Playtest::Tap(buy);
  Playtest::Run("wait 3");
  EXPECT_EQ(TextAt("Coins/Number"), "151");
  Playtest::Run("tap Unwrap; wait 1; tap Claim; wait 5");
  EXPECT_EQ(Coins(), 151);
  EXPECT_EQ(Gems(), 2);
  EXPECT_EQ(TextAt("Gems/Number"), "2");
  EXPECT_TRUE(Bot::Find("gempack2/Card/Buy"));
}

TEST_P(ShopByInput, ClosingTheGameAfterTheTapLosesNothing) {
  InOwnProcess([&] {
    Arrive();
    SetWallet(0, 10);
    // The cards of this kind are taken away first, so that the count after the restart is exactly
    // what the pack grants.
    Inventory().TakeShards(ShardIds::SkillShard1, Inventory().GetShardCount(ShardIds::SkillShard1), "", "");
    OpenShopAt("CoinsSlot/Coins");
    // The process ends right after this tap, with no wait and no claim, so debit and grant must
    // both be stored by then. The 10 gems pay the price exactly, which leaves 0, and the 7 coins
    // come from the second payout.
    Playtest::Tap(Bot::Find("powerpack2/Card/Buy").value());
  });
  InOwnProcess([&] {
    StartGame(_options);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Coins(), 7);
    EXPECT_EQ(Inventory().GetShardCount(ShardIds::SkillShard1),
              Registry().GetShardpackConfig(ShardPackIds::RiggedPowerPack3)->GetTotalRiggedShardPackCount());
  });
}

TEST_P(ShopByInput, WhatCannotBeAffordedChangesNothing) {
  Arrive();
  // The price of 99.5 is debited as 99, so 98 coins are one short.
  SetWallet(98, 0);
  OpenShopAt("GemsSlot/Gems");
  Playtest::Run("tap gempack2/Buy; until text Not enough currency; wait 1; tap OK; wait 1");
  EXPECT_EQ(Coins(), 98);
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(Bot::Find("gempack2/Card/Buy"));
}

TEST_P(ShopByInput, AFreePackCountsDownOverARestart) {
  const auto openShop = [this] {
    // The tuning is changed in memory, so each process has to do it again, and before the game
    // starts. One pack is left, with a wait of 25 * 60 = 1500 minutes; more than a day shows
    // whether the timer counts hours past 24.
    auto& freePacks = Assets::Load<FreePackConfigScriptable>("config/tuning/free_packs")->freePacks;
    freePacks.resize(1);
    freePacks.front().waitTimeMinutes = 25 * 60;
    Arrive();
    // The main menu has a shop tab to tap. In the world that tap finds nothing, and the way leads
    // through the menu instead.
    if (!Bot::Tap("ShopTab/Tab")) Playtest::Run("tap OpenMenu; wait 1; tap OpenShop");
    Playtest::Wait(1);
  };
  InOwnProcess([&] {
    openShop();
    const int cards = CardsOwned();
    Playtest::Run("tap shardpack1/Buy; wait 2; tap Unwrap; wait 1; tap Claim");
    // The number of cards to turn over is not fixed, so each pass taps the next one if it is there
    // and waits, until the recap can be closed. The limit of 20 keeps a stuck screen from looping
    // for ever.
    for (int tap = 0; tap < 20 && !Bot::Tap("Recap/Ok"); ++tap) {
      Bot::Tap("New cards!");
      Playtest::Wait(1);
    }
    Playtest::Wait(1);
    EXPECT_GT(CardsOwned(), cards);
    EXPECT_THAT(TextAt("Timer/Amount"), HasSubstr("Next in 24:59:"));
    EXPECT_FALSE(Bot::Find("shardpack1/Card/Buy"));
  });
  InOwnProcess([&] {
    _options.utc = "2030-05-01T10:00:00Z";
    openShop();
    // Only the leading 2 of the remaining time is checked, as the exact rest depends on how long
    // the first run took.
    EXPECT_THAT(TextAt("Timer/Amount"), HasSubstr("Next in 2"));
    EXPECT_FALSE(Bot::Find("shardpack1/Card/Buy"));
    // 90000 seconds are 25 hours, the whole wait, so the pack must be ready however much of it was
    // left.
    Playtest::Run("skip 90000; wait 1");
    EXPECT_EQ(TextAt("Timer/Amount"), "(none)");
    EXPECT_THAT(TextAt("shardpack1/Card/Buy/Price/Amount"), "Free");
  });
}

// Each entry but the last two breaks one thing, such as a string in place of an object, a price
// that is no number, an enabled of 2, a missing iapId or an unknown payoutId. The pack subtype
// "iap2" is refused for its case, although a currency may be written "gem". The entry "unheard" is
// sold despite its unknown id and its extra member, so neither counts as an error.
TEST(ShopCatalogue, ABadEntryCostsOnlyItself) {
  ServeCatalogue(R"(
    "iap_text": "{\"enabled\":1,", "iap_list": [1], "iap_null": null,
    "iap_price": {"enabled":1, "iapId":"coinpack1", "price":"dear", "payouts":[{"payoutId":1, "subtype":"Coin"}]},
    "iap_off": {"enabled":2, "iapId":"coinpack2", "payouts":[{"payoutId":1, "subtype":"Coin"}]},
    "iap_nameless": {"enabled":1, "payouts":[{"payoutId":1, "subtype":"Coin"}]},
    "iap_empty": {"enabled":1, "iapId":"coinpack3", "payouts":null},
    "iap_type": {"enabled":1, "iapId":"shardpack2", "payouts":[{"payoutId":3, "subtype":"Iap2"}]},
    "iap_kind": {"enabled":1, "iapId":"shardpack3", "payouts":[{"payoutId":1, "subtype":"Pack", "value":1}]},
    "iap_case": {"enabled":1, "iapId":"shardpack4", "payouts":[{"payoutId":2, "subtype":"iap2"}]},
    "iap_dear": {"enabled":1, "iapId":"unheard", "price":9999999, "currencyId":1, "more":true,
                 "payouts":[{"payoutId":1, "subtype":"Coin", "value":9999999}]},
    "iap_good": {"enabled":1, "iapId":"GemPack2", "price":5, "payouts":[{"payoutId":1, "subtype":"Gem", "value":1}]})");
  StartGame(AfterTutorial());
  Playtest::Run("wait 1; tap ShopTab; wait 1; tap unheard/Buy; until text Not enough currency");
  EXPECT_THAT(ProductsOnSale(), UnorderedElementsAre("unheard", "GemPack2"));
  // The catalogue writes GemPack2, so the lookup must ignore case.
  EXPECT_TRUE(IapManager::Instance()->GetPurchase("GEMPACK2"));
  EXPECT_EQ(Coins(), 0);
}

// Prices and quantities that are not finite, are negative or are too large must drop the entry,
// and so must an unknown currency. The price limit lies between the 9999999 accepted in the test
// before and the 10000000 refused here. The answer travels over a real socket this time.
TEST(ShopCatalogue, AnEntryWhoseNumbersCannotBeRightIsNotSold) {
  LoopbackServer server;
  const std::string answer = CatalogueAnswer(R"(
    "iap_nan": {"enabled":1, "iapId":"coinpack1", "price":"NaN", "payouts":[{"payoutId":1, "subtype":"Coin", "value":5}]},
    "iap_infinite": {"enabled":1, "iapId":"gempack1", "price":"Infinity", "currencyId":1,
                     "payouts":[{"payoutId":1, "subtype":"Gem", "value":5}]},
    "iap_paying": {"enabled":1, "iapId":"coinpack2", "price":-500, "payouts":[{"payoutId":1, "subtype":"Gem", "value":5}]},
    "iap_owing": {"enabled":1, "iapId":"gempack3", "price":5, "payouts":[{"payoutId":1, "subtype":"Coin", "value":-500}]},
    "iap_countless": {"enabled":1, "iapId":"shardpack1", "price":5, "payouts":[{"payoutId":2, "subtype":"Iap1", "value":"NaN"}]},
    "iap_foreign": {"enabled":1, "iapId":"coinpack3", "price":5, "currencyId":77,
                    "payouts":[{"payoutId":1, "subtype":"Coin", "value":5}]},
    "iap_priceless": {"enabled":1, "iapId":"coinpack4", "price":5, "currencyId":-1,
                      "payouts":[{"payoutId":1, "subtype":"Coin", "value":5}]},
    "iap_beyond": {"enabled":1, "iapId":"coinpack5", "price":1e300, "currencyId":1,
                   "payouts":[{"payoutId":1, "subtype":"Coin", "value":5}]},
    "iap_eight_digits": {"enabled":1, "iapId":"coinpack6", "price":10000000, "currencyId":1,
                         "payouts":[{"payoutId":1, "subtype":"Coin", "value":5}]},
    "iap_bounty": {"enabled":1, "iapId":"gempack4", "price":5, "payouts":[{"payoutId":1, "subtype":"Coin", "value":1e18}]},
    "iap_good": {"enabled":1, "iapId":"gempack2", "price":5, "payouts":[{"payoutId":1, "subtype":"Gem", "value":1}]})");
  server.Get("/config", [&](const auto&, auto& response) { response.body = answer; });
  Assets::Load<BootstrapConfigScriptable>("config/bootstrap")->RemoteServer = server.Serve() + "/config";
  Playtest::Launch(AfterTutorial());
  // The answer arrives in its own time, so the game may go on only once the store is ready;
  // otherwise the shop could open without its catalogue.
  AwaitNetwork("the catalogue", [] { return IapManager::StoreIsInitialized; });
  Playtest::Run("start");
  SetWallet(1000, 1000);
  Playtest::Run("wait 1; tap ShopTab; wait 1");
  EXPECT_THAT(ProductsOnSale(), ElementsAre("gempack2"));
  // The refused entries must be missing from the manager's list too, not just hidden on screen.
  EXPECT_EQ(IapManager::Instance()->Purchases().size(), 1u);
  Playtest::Run("tap gempack2/Buy; wait 3");
  // 1000 - 5 coins and 1000 + 1 gems: the gem is in the wallet although nothing has been unwrapped
  // or claimed yet.
  EXPECT_EQ(Coins(), 995);
  EXPECT_EQ(Gems(), 1001);
}

// Two entries of one product: the first is the one on sale, and the button and the purchase agree on it.
TEST(ShopCatalogue, AProductListedTwiceIsSoldAsItsFirstEntry) {
  ServeCatalogue(R"(
    "iap_a": {"enabled":1, "iapId":"gempack2", "price":5, "payouts":[{"payoutId":1, "subtype":"Gem", "value":1}]},
    "iap_b": {"enabled":1, "iapId":"GEMPACK2", "price":50, "payouts":[{"payoutId":1, "subtype":"Gem", "value":90}]})");
  StartGame(AfterTutorial());
  SetWallet(1000, 0);
  Playtest::Run("wait 1; tap ShopTab; wait 1");
  EXPECT_THAT(ProductsOnSale(), ElementsAre("gempack2"));
  EXPECT_EQ(TextAt("gempack2/Card/Buy/Price/Amount"), "5");
  EXPECT_EQ(TextAt("gempack2/Card/Quantity"), "x1");
  Playtest::Run("tap gempack2/Card/Buy; wait 3; tap Unwrap; wait 1; tap Claim; wait 3");
  EXPECT_EQ(Coins(), 995);
  EXPECT_EQ(Gems(), 1);
}

TEST(ShopCatalogue, EmptySettingsCloseTheShop) {
  ServeCatalogue(R"("settings_iap": "")");
  StartGame(AfterTutorial());
  Playtest::Run("wait 1; tap ShopTab; wait 1");
  EXPECT_FALSE(IapManager::StoreIsInitialized);
}

using Purchases = RunningGame;

// All events append to one string, so each comparison checks their order as well as which of them
// were raised.
TEST_F(Purchases, EndAsTheirCurrencyAllows) {
  std::string heard;
  const auto note = [&](auto& event, const char* what) {
    event.SubscribeForever([&heard, what] { heard += what; });
  };
  note(IapManager::OnInAppPurchaseProcessStarted, "started ");
  note(IapManager::OnInAppPurchasePayoutUnlocked, "payout ");
  note(IapManager::OnInAppPurchaseSuccess, "success ");
  note(IapManager::OnInAppPurchaseProcessSuccess, "done");
  note(IapManager::OnInAppPurchaseProcessWithVideoFailed, "no video");
  IapManager::OnInAppPurchaseFailed.SubscribeForever(
      [&](auto, const std::string& error, auto, auto, auto) { heard += error; });

  const std::string success = "started payout success done";
  // Each case gives the currency, whether the price is waived, the events expected and the coins
  // left. Starting from 99 coins and 98 gems, the price of 99.9 is debited as 99: coins just
  // suffice and end at 0, while gems are one short. Hard currency and video fail unless waived,
  // and the video does so before the purchase counts as started.
  const std::vector<std::tuple<CurrencyIds, bool, std::string, int>> cases = {
      {CurrencyIds::Coin, false, success, 0},
      {CurrencyIds::Coin, true, success, 99},
      {CurrencyIds::Gem, false, "started Not enough currency", 99},
      {CurrencyIds::Hard, false, "started Store not available", 99},
      {CurrencyIds::Hard, true, success, 99},
      {CurrencyIds::RewardedVideo, false, "no video", 99},
      {CurrencyIds::RewardedVideo, true, success, 99},
  };
  for (const auto& [currency, waived, events, coinsLeft] : cases) {
    // Each case starts afresh, as an earlier one may have spent coins or been granted a gem.
    SetWallet(99, 98);
    heard.clear();
    const auto purchase =
        MakeShared<Purchase>("x", 99.9, currency, std::vector<PurchasePayout>{{1, "Gem", 1}});
    IapManager::Instance()->Buy(purchase, waived, "test", "test");
    EXPECT_EQ(heard, events) << EnumName(currency);
    EXPECT_EQ(Coins(), coinsLeft) << EnumName(currency);
  }
}

TEST_F(Purchases, CurrencyPayoutsCountWhereverTheyStand) {
  Playtest::Wait(1);
  SetWallet(0, 0);
  const int cards = CardsOwned();
  // The unknown subtype "Nothing" must not keep the coins behind it from being granted. Halves go
  // to the even neighbour: 3.5 becomes 4 and 2.5 becomes 2, which neither truncating nor rounding
  // up would give together.
  const std::vector<PurchasePayout> payouts{{1, "Gem", 3.5}, {2, "Iap7"}, {2, "Nothing"}, {1, "Coin", 2.5}};
  IapManager::Instance()->Buy(MakeShared<Purchase>("x", 0, CurrencyIds::Coin, payouts), false, "", "");
  EXPECT_EQ(Gems(), 4);
  EXPECT_EQ(Coins(), 2);
  EXPECT_GT(CardsOwned(), cards);
}

TEST(Purchase, EveryPriceAndQuantityBecomesAWholeNumberInRange) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr int kMost = std::numeric_limits<int>::max();
  // Prices are cut towards zero and payouts rounded, so 99.9 debits 99 but grants 100. The
  // hundredths are cut as well: 19.99 * 100 is slightly below 1999 in binary and becomes 1998.
  // What does not fit an int is held at its nearest limit, and NaN becomes 0.
  constexpr int kLeast = std::numeric_limits<int>::min();
  // Price or quantity; then what is debited, its hundredths and what a payout of it grants.
  const std::vector<std::tuple<double, int, int, int>> cases = {
      {99.9, 99, 9990, 100},
      {19.99, 19, 1998, 20},
      {2.5, 2, 250, 2},
      {-2.5, -2, -250, -2},
      {kNaN, 0, 0, 0},
      {kInfinity, kMost, kMost, kMost},
      {-kInfinity, kLeast, kLeast, kLeast},
      {3e9, kMost, kMost, kMost},
      {1e300, kMost, kMost, kMost},
  };
  for (const auto& [number, debited, hundredths, granted] : cases) {
    const Purchase purchase("x", number, CurrencyIds::Coin, {});
    EXPECT_EQ(purchase.PriceInt(), debited) << number;
    EXPECT_EQ(purchase.PriceInt100(), hundredths) << number;
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ((PurchasePayout{1, "Coin", number}.Amount()), granted) << number;
  }
  EXPECT_EQ(HeldToInt(3e9f), kMost);
  EXPECT_EQ(HeldToInt(-3e9f), kLeast);
  EXPECT_EQ(HeldToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(ScaledAmount(kMost, 2), kMost);
}

using ShippedShop = RunningGame;

TEST_F(ShippedShop, ShowsEveryEntryAndTellsTheTruthAboutIt) {
  Playtest::Run("wait 1; tap ShopTab; wait 1");
  const auto& purchases = IapManager::Instance()->Purchases();
  // One member of the file is not a product, hence the 1 taken off.
  EXPECT_EQ(purchases.size(), Content::ReadYaml("remote/shop.yaml").Members().size() - 1);
  EXPECT_EQ(ProductsOnSale().size(), purchases.size());
  for (const auto& pack : Config<FreePackConfigScriptable>()->freePacks) {
    EXPECT_TRUE(IapManager::Instance()->GetPurchase(EnumName(pack.iapId))) << EnumName(pack.iapId);
  }
  for (const Shared<Purchase>& purchase : purchases) {
    const auto* item = Config<IAPWrapperScriptable>()->TryGetIapItem(ParseEnum<IAPIds>(purchase->Id).value());
    // An assertion that ends the test, since the item is dereferenced below.
    ASSERT_TRUE(item) << purchase->Id;
    const auto reward = purchase->Payouts.at(0).Reward();
    // A first payout without a reward holds no cards, so there is no number to compare with the
    // title.
    if (!reward) continue;
    int randomCards = reward->randomizerShardCount;
    for (const ShardPackIds pack : reward->shardPacks)
      randomCards += Registry().GetShardpackConfig(pack)->shardCount;
    // The title has to name the total. A reward with 2 cards of its own and one pack of 3, for
    // example, needs "5 " in its title.
    if (randomCards > 0) EXPECT_THAT(item->iapTitle, HasSubstr(fmt::format("{} ", randomCards)));
  }
}

TEST_F(ShippedShop, OpensAtTheSectionAskedForAndExplainsItemsAndOdds) {
  Playtest::Run("wait 1; tap CoinsSlot/Coins; wait 1");
  EXPECT_TRUE(Bot::Find("coinpack1/Card/Buy"));
  // The section asked for through the coin counter must not stick: coming back by the plain tab
  // has to show the packs.
  Playtest::Run("tap HomeTab; wait 1; tap ShopTab; wait 1");
  EXPECT_TRUE(Bot::Find("shardpack1/Card/Buy"));

  Playtest::Run("drag 270 750 270 350; wait 3; tap powerpack2/Info; wait 1");
  EXPECT_EQ(TextAt("Body/Message"), Registry().GetItemDescription(ItemIds::SkillItem1));
  // Weights of 3 and 1 add up to 4, so the popup must show 3/4 as 75.0% and 1/4 as 25.0%.
  Registry().GetShardpackConfig(ShardPackIds::RandomRare)->shardChances = {{Rarities::Common, 3},
                                                                           {Rarities::Rare, 1}};
  Scenes::Find<IAPInfoPopup>()->SetShardPackId(ShardPackIds::RandomRare);
  Playtest::Step();
  EXPECT_THAT(TextAt("Body/Message"), HasSubstr("Common Rod cards: 75.0%\nRare Rod cards: 25.0%"));
}

TEST_F(ShippedShop, TheBotClaimsWhatIsFreeAndSpendsSpareGems) {
  SetWallet(0, 200);
  Bot bot;
  bot.Play(1.5);
  // Both tallies are exact, so a change to the shipped free packs or gem prices can call for new
  // numbers here.
  EXPECT_EQ(bot.Tally("free packs claimed"), 2) << bot.Summary();
  EXPECT_EQ(bot.Tally("packs bought"), 1) << bot.Summary();
}

TEST_F(RunningGame, AShopWithTabsShowsOneSectionAndBadgesReadyPacks) {
  std::string sections, children;
  for (const std::string name : {"packs", "coins", "gems"}) {
    // Builds one handler field per section; for coins it is _coins, with its content at ./coins,
    // its tab at ./coinsTab and its badge at ./coinsBadge. Doubled braces come out as single ones.
    // The text starts with a comma because it follows _portrait: false.
    sections += fmt::format(
        ", _{0}: {{content: ./{0}, buttonTemplate: shop/button, tab: ./{0}Tab, badge: ./{0}Badge}}", name);
    children += fmt::format(R"({{name: {0}, use: shop/section}}, {{name: {0}Badge, Image: {{}}}},
        {{name: {0}Tab, ShopTab: {{Selected: ./Lit, Unselected: ./Dim}}, children: [name: Lit, name: Dim]}},)",
                            name);
  }
  const auto shop = Spawn(
      fmt::format("[{{name: Tabbed, use: ui/canvas, ShopUIHandler: {{_portrait: false{}}}, children: [{}]}}]",
                  sections, children));
  const auto shown = [&] {
    std::vector<std::string> names;
    for (const auto& child : shop->Children()) {
      // Tabs are left out because the test is about sections and badges. The names keep the order
      // of the children, which the exact comparisons below rely on.
      if (child->IsActiveSelf() && !child->Get<ShopTab>()) names.push_back(child->Name());
    }
    return names;
  };
  Playtest::Wait(1);
  // The target has to be set before the menu opens, so that the shop comes up at the gems.
  ShopUIHandler::targetTab = ShopUIHandler::Tabs::Gems;
  MenuHandler::GoToMenu(MenuIds::Shop);
  Playtest::Wait(1);
  EXPECT_THAT(shown(), ElementsAre("packsBadge", "gems", "gemsBadge"));

  // Clicking gempack1 uses up what the gem badge announced, so that badge is gone below while the
  // one for packs stays.
  shop->FindDescendant("gempack1")->Get<IAPShopButton>()->OnClick();
  shop->Find("coinsTab")->Get<ShopTab>()->OnClickTab();
  EXPECT_THAT(shown(), ElementsAre("packsBadge", "coins"));
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Shop- Coins");
}

}  // namespace
}  // namespace Pelorix
