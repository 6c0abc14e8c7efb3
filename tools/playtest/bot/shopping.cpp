// Claiming free packs, and buying a pack when gems pile up.

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "fishing/player/player_character.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/shop/iap_manager.h"
#include "menus/shop/iap_shop_button.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

// It goes shopping with this many gems, and keeps some for rerolls.
constexpr int kGemsToGoShopping = 100;
// With 100 gems, a pack for 60 can be bought and one for 61 cannot.
constexpr int kGemsToKeep = 40;
constexpr double kSettlingSeconds = 1;
// Slow enough that the list does not fly on.
constexpr double kSwipeSeconds = 0.8;

// NextWish also reads this tally back: 1 pack against 1 fish still allows another, but 2 packs
// against 1 fish must wait.
constexpr const char* kPacksBought = "packs bought";

// The id is also the name of the product's object in the shop, by which Shop taps it and
// ScrollTowards finds it.
struct Wish {
  std::string productId;
  const char* achievement;
};

// A free pack that is ready, or else the dearest pack that its spare gems pay for.
std::optional<Wish> NextWish(const Bot& bot) {
  if (!IapManager::StoreIsInitialized || !CurrencyManager::IsInitialized()) return std::nullopt;
  if (!TutorialManager::Instance()->IsTutorialCompleted()) return std::nullopt;
  for (const auto& pack : Config<FreePackConfigScriptable>()->freePacks) {
    // Free packs come before the look at the gems, so they are claimed however few there are.
    if (pack.TimeUntilFree().ticks <= 0) return Wish{EnumName(pack.iapId), "free packs claimed"};
  }
  const int gems = CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Gem).value_or(0);
  // However rich it is, it fishes in between.
  if (gems < kGemsToGoShopping || bot.Tally(kPacksBought) > bot.Tally("fish caught")) return std::nullopt;
  Shared<Purchase> dearest;
  for (const Shared<Purchase>& offer : IapManager::Instance()->Purchases()) {
    if (!offer->Id.starts_with("shardpack") || offer->PriceInt() > gems - kGemsToKeep) continue;
    // Starting from 0 leaves out an offer without a price, and of two equally dear packs the first
    // is kept.
    if (offer->PriceInt() > (dearest ? dearest->PriceInt() : 0)) dearest = offer;
  }
  return dearest ? std::optional(Wish{dearest->Id, kPacksBought}) : std::nullopt;
}

bool IsInTheShop() {
  return std::ranges::any_of(UiInspector::Elements(), [](const UiElement& element) {
    // Shelves with something over them do not count, so Shop does not act until they are
    // uncovered.
    return element.object->Name() == "Shelves" && !element.covered;
  });
}

void ScrollTowards(const std::string& productId) {
  const Vec2 middle = Screen::Size() / 2.0f;
  for (const Ref<IAPShopButton>& product : Scenes::FindAll<IAPShopButton>()) {
    if (product->Owner().Name() != productId) continue;
    // Screen y grows upwards, so a smaller y is lower down. On a screen 2000 high, a product below
    // the middle gives a drag from y 650 up to 1350.
    const bool liesBelow = UiRect::Of(product->Owner()).ScreenRect().Center().y < middle.y;
    const Vec2 reach(0, middle.y * (liesBelow ? 0.35f : -0.35f));
    return Playtest::Drag(middle - reach, middle + reach, kSwipeSeconds);
  }
}

bool Shop(Bot& bot) {
  if (!IsInTheShop()) return false;
  // Worked out anew each turn, so after a purchase the bot may go on to another pack, and it
  // leaves when nothing is wished for.
  const std::optional<Wish> wish = NextWish(bot);
  if (!wish) {
    if (!Bot::Tap("CloseMenu")) Bot::Tap("HomeTab/Tab");
  } else if (Bot::Tap(wish->productId + "/Card/Buy")) {
    Playtest::Wait(kSettlingSeconds);
    // The pack counts only when it is unwrapped; a tap on Buy alone proves nothing.
    if (Bot::Tap("Unwrap")) bot.Achieved(wish->achievement);
  } else {
    ScrollTowards(wish->productId);
  }
  Playtest::Wait(kSettlingSeconds);
  return true;
}

bool GoShopping(Bot& bot) {
  // The same test as in the shop itself, so the bot does not walk in only to turn round again.
  if (!NextWish(bot)) return false;
  const bool isFree = CanWalk() && !PlayerCharacter::isDueling;
  if (!Bot::Tap(isFree ? "ShopShortcut" : "ShopTab/Tab")) return false;
  Playtest::Wait(kSettlingSeconds);
  return true;
}

const Habit kShop("shop", Habit::Priority::Prompt, Shop);
const Habit kGoShopping("shop: go there", Habit::Priority::Errand, GoShopping);

}  // namespace

}  // namespace Pelorix
