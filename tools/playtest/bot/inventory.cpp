// Equipping and upgrading, through the menus over the fishing world.

#include "playtest/bot/inventory.h"

#include "engine/ui/ui_inspector.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {

namespace {

constexpr double kPageSeconds = 0.5;
constexpr double kDragSeconds = 0.8;
constexpr double kAdmiringSeconds = 3;
// TapCard spends this many drags in each direction, so a card that is nowhere costs twice as many
// before it gives up.
constexpr int kMostDrags = 6;
// Of the grid's height.
constexpr float kDragShare = 0.5f;
constexpr int kFishPerLure = 8;
// It spends at most this share of its coins on one upgrade, to have some left for bridges.
constexpr float kSpendingShare = 0.5f;

InventoryManager& Owned() { return *InventoryManager::Instance(); }

// None is answered before the config lookup, so an empty power slot counts like one that has run
// out.
int Charges(ItemIds power) {
  return power == ItemIds::None
             ? 0
             : Owned().GetShardCount(GameWrapper::Instance()->GetItemConfig(power)->shardId);
}

// 1 goes down the grid, -1 up.
void ScrollGrid(float direction) {
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.kind != UiElement::Kind::Drag || element.covered || element.object->Name() != "Grid")
      continue;
    // Screen y grows upwards, so direction 1 moves the finger up and brings the lower rows into
    // view. On a grid 800 pixels high, half is 200, and the drag runs from 200 below the centre to
    // 200 above it.
    const Vec2 half(0, direction * element.pixels.Size().y * kDragShare / 2);
    Playtest::Drag(element.pixels.Center() - half, element.pixels.Center() + half, kDragSeconds);
    return Playtest::Wait(kPageSeconds);
  }
}

bool IsFreeForChores() {
  return CanWalk() && !PlayerCharacter::isDueling && TutorialManager::Instance()->IsTutorialCompleted();
}

// The powers lie one menu deeper, so the second tap is tried only after the first has landed. Any
// type but a skill or a lure goes to the rod button.
bool OpenPage(ItemTypes type) {
  if (type == ItemTypes::SkillItem) return Bot::Tap("OpenMenu") && Bot::Tap("OpenPowers");
  return Bot::Tap(type == ItemTypes::LureItem ? "LureButton/Tile" : "RodButton/Tile");
}

// Selects the item on its page, which equips a rod or a lure; then `act` has the page.
bool WithItem(ItemIds item, const std::function<void()>& act = [] {}) {
  if (!OpenPage(GameWrapper::Instance()->GetItemConfig(item)->itemType)) return false;
  Playtest::Wait(kPageSeconds);
  // A card that cannot be reached skips `act`, but the page is closed all the same. The result
  // tells only that the page was opened, and so that the turn has been used.
  if (TapCard(item)) act();
  Bot::Tap("CloseMenu");
  return true;
}

bool Equip(Bot& bot, ItemTypes type, ItemIds item, ItemEquipSlot slot, const char* achievement) {
  // Rods and lures are equipped by the tap on the card alone; a power also needs the button of its
  // slot.
  const auto pressEquip = [&] {
    if (type == ItemTypes::SkillItem)
      Bot::Tap(slot == ItemEquipSlot::Slot1 ? "PowerSlot1/Equip" : "PowerSlot2/Equip");
  };
  if (!WithItem(item, pressEquip)) return false;
  // The inventory is asked, not the taps. A miss still uses the turn, but it adds nothing to the
  // tally, which matters to ChangeLure, as it counts on that tally for its next change.
  if (Owned().GetEquippedItem(type, slot) == item) bot.Achieved(achievement);
  return true;
}

bool TakeBestRod(Bot& bot) {
  if (!IsFreeForChores()) return false;
  const auto strength = [](ItemIds rod) {
    return Owned().GetItemStatValue(rod, ItemStatIds::ItemStat3, Owned().GetItemLevel(rod));
  };
  const ItemIds best = std::ranges::max(Owned().GetUnlockedItemIds(ItemTypes::MainItem), {}, strength);
  // Equal strength is no reason to change; otherwise two rods of the same strength could be
  // swapped for each other turn after turn.
  if (strength(best) <= strength(Owned().GetEquippedItem(ItemTypes::MainItem))) return false;
  return Equip(bot, ItemTypes::MainItem, best, ItemEquipSlot::Slot1, "rods equipped");
}

// Every few fish it turns to the lure whose fish has the poorest record.
bool ChangeLure(Bot& bot) {
  constexpr char kAchievement[] = "lures changed";
  // The first change is due at 8 fish, the second at 16. The tally moves only when a change
  // succeeds, so a failed one stays due.
  if (!IsFreeForChores() || bot.Tally("fish caught") < (bot.Tally(kAchievement) + 1) * kFishPerLure)
    return false;
  std::vector<ItemIds> others = Owned().GetUnlockedItemIds(ItemTypes::LureItem);
  // The lure in use must not win the comparison below, and std::ranges::min needs at least one
  // element, hence the check for an empty list.
  std::erase(others, Owned().GetEquippedItem(ItemTypes::LureItem));
  if (others.empty()) return false;
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  const auto stars = [&](ItemIds lure) { return game->GetRecordFishStars(game->GetLureFish(lure)); };
  return Equip(bot, ItemTypes::LureItem, std::ranges::min(others, {}, stars), ItemEquipSlot::Slot1,
               kAchievement);
}

bool RefillPowerSlot(Bot& bot) {
  if (!IsFreeForChores()) return false;
  const ItemIds first = Owned().GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot1);
  const ItemIds second = Owned().GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot2);
  const bool hasSecondSlot = TrophyRoadManager::Instance()->GetMaxTrophiesReached() >=
                             Config<MenuConfigScriptable>()->secondSkillUnlockTrophyCount;
  // A second slot that is still locked is not asked for charges, or it would look empty and call
  // for a refill that it cannot take.
  if (Charges(first) > 0 && (!hasSecondSlot || Charges(second) > 0)) return false;

  std::vector<ItemIds> spares = Owned().GetUnlockedItemIds(ItemTypes::SkillItem);
  // Both equipped powers are left out, so that neither slot is given what the other holds, nor its
  // own spent power again.
  std::erase_if(spares,
                [&](ItemIds power) { return power == first || power == second || Charges(power) <= 0; });
  if (spares.empty()) return false;
  // The first slot goes first. If it still has charges, the check above let the bot through only
  // because the second slot is unlocked and spent. With both spent, the second waits for a later
  // turn.
  return Equip(bot, ItemTypes::SkillItem, std::ranges::max(spares, {}, Charges),
               Charges(first) > 0 ? ItemEquipSlot::Slot2 : ItemEquipSlot::Slot1, "power-ups equipped");
}

bool IsWorthUpgrading(ItemIds item) {
  const Shared<ItemConfigScriptable> config = GameWrapper::Instance()->GetItemConfig(item);
  // An unknown balance counts as no coins. With 300 coins, an upgrade for 150 is bought and one
  // for 151 has to wait.
  const int coins = CurrencyManager::Instance()->GetCurrencyAmount(CurrencyIds::Coin).value_or(0);
  return config && Owned().CanUpgradeItemNow(*config) &&
         Owned().GetUpgradeCostCoins(item) <= coins * kSpendingShare;
}

// Any lure, since each earns experience; of the rest only what it carries.
bool Upgrade(Bot& bot) {
  if (!IsFreeForChores()) return false;
  std::vector<ItemIds> items = Owned().GetUnlockedItemIds(ItemTypes::LureItem);
  // The order is the preference, as find_if takes the first item that is worth it: the rod, then
  // the lures, then the power.
  items.insert(items.begin(), Owned().GetEquippedItem(ItemTypes::MainItem));
  items.push_back(Owned().GetEquippedItem(ItemTypes::SkillItem));
  const auto item = std::ranges::find_if(items, IsWorthUpgrading);
  if (item == items.end()) return false;

  // Noted before the taps, so that the purchase is counted only if the level has really risen.
  const int level = Owned().GetItemLevel(*item);
  return WithItem(*item, [&] {
    Bot::Tap("Upgrade");
    Playtest::Wait(kPageSeconds);
    // A rod asks again, in a popup.
    Bot::Tap("Body/Confirm");
    Playtest::Wait(kAdmiringSeconds);
    if (Owned().GetItemLevel(*item) > level) bot.Achieved("upgrades bought");
  });
}

// Errands go by name, so the digits set the order. The rod is chosen before upgrades are, since
// Upgrade considers only the rod that is equipped.
const Habit kRod("kit 1: take the best rod", Habit::Priority::Errand, TakeBestRod);
const Habit kUpgrade("kit 2: upgrade", Habit::Priority::Errand, Upgrade);
const Habit kLure("kit 3: change the lure", Habit::Priority::Errand, ChangeLure);
const Habit kPower("kit 4: refill a power-up slot", Habit::Priority::Errand, RefillPowerSlot);

}  // namespace

bool TapCard(ItemIds item) {
  const std::string card(EnumName(item));
  // Drags 0 to 5 go down and 6 to 11 go back up, so a page that did not open at its top is
  // searched on both sides. The search stops as soon as the card is found.
  for (int drag = 0; drag < 2 * kMostDrags && !Bot::Find(card); ++drag)
    ScrollGrid(drag < kMostDrags ? 1 : -1);
  return Bot::Tap(card);
}

}  // namespace Pelorix
