/*
 * Fills the static fields of MatchData for a new match, against the computer or between two
 * players. Both ways clear the old match first, then take the player's equipment, and only then
 * settle the opponent's items, since the later steps build on the earlier ones. The fields are
 * shared by the whole program, so they describe one match at a time.
 */
#include "duels/playsequence/match_data.h"

#include <array>

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/engine.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

using ItemPair = std::array<ItemIds, 2>;

// None stands in for what the game does not have.
ItemPair DrawMainItems(bool onlyUnlocked) {
  std::vector<ItemIds> items =
      InventoryManager::Instance()->GetRandomItems(ItemTypes::MainItem, 2, onlyUnlocked);
  // A draw that finds one item becomes that item and None, and an empty draw becomes None twice,
  // so both at() calls have an element.
  items.resize(2, ItemIds::None);
  return {items.at(0), items.at(1)};
}

void SetOpponentItems(const ItemPair& items) {
  MatchData::opponentItem1 = items[0];
  MatchData::opponentItem2 = items[1];
}

int StateOfPowerup(ItemIds powerup) {
  const auto config = GameWrapper::Instance()->GetItemConfig(powerup);
  // A power-up is charged by its shards: 3 shards give kPowerupUnused, 0 give kPowerupMissing. The
  // test of config comes first because an item without one has no shardId to read.
  const bool hasCharge = config && InventoryManager::Instance()->GetShardCount(config->shardId) > 0;
  return hasCharge ? MatchData::kPowerupUnused : MatchData::kPowerupMissing;
}

void TakePlayerEquipment() {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  MatchData::playerItem1 = inventory->GetEquippedItem(ItemTypes::MainItem, ItemEquipSlot::Slot1);
  MatchData::playerItem2 = inventory->GetEquippedItem(ItemTypes::MainItem, ItemEquipSlot::Slot2);
  MatchData::p1Powerup1 = inventory->GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot1);
  MatchData::p1Powerup2 = inventory->GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot2);
  MatchData::p1Powerup1Used = StateOfPowerup(MatchData::p1Powerup1);
  MatchData::p1Powerup2Used = StateOfPowerup(MatchData::p1Powerup2);
}

// UNKNOWN is what Clear writes, so it is taken out before the draw. At least one other value must
// remain, or at() throws.
Nationalities DrawKnownNationality() {
  std::vector<Nationalities> nationalities = EnumValues<Nationalities>();
  std::erase(nationalities, Nationalities::UNKNOWN);
  return nationalities.at(Random::Range(0, static_cast<int>(nationalities.size())));
}

}  // namespace

// Fields not named here, such as matchLength and the AI difficulties, carry over from the match
// before.
void MatchData::Clear() {
  playerName = opponentName = fromAnalyticsData = fromIdAnalyticsData = "";
  opponentNationality = Nationalities::UNKNOWN;
  playerItem1 = playerItem2 = opponentItem1 = opponentItem2 = p1Powerup1 = p1Powerup2 = ItemIds::None;
  matchSetup = forfeit = matchEnded = playerWon = false;
  playerScore = opponentScore = 0;
  playerRewardGained = RewardIds::None;
}

// The opponent's levels follow playerItem1, so the equipment must be taken first. Level 4 gives 4
// for both, and level 0 is raised to 1.
void MatchData::ConstructMatchData() {
  Clear();
  TakePlayerEquipment();
  if (Config<IntegrationConfigScriptable>()->UseMatchMaking) {
    const ItemPair& chosen = GameWrapper::Instance()->GetItemIdsForMatchMaking();
    // A pair equal to the default one means that nobody was chosen beforehand. The draw then
    // includes items the player has not unlocked.
    SetOpponentItems(chosen == ItemPair{} ? DrawMainItems(false) : chosen);
    // An even match.
    opponent1Level = opponent2Level = std::max(1, InventoryManager::Instance()->GetItemLevel(playerItem1));
  }
  playerName = PlayerProfileManager::Instance()->GetPlayerName();
  opponentNationality = DrawKnownNationality();
}

void MatchData::ConstructMatchDataForP2() {
  Clear();
  TakePlayerEquipment();
  // Both sides play from one inventory, so the second starts with the same power-up states as the
  // first.
  p2Powerup1Used = p1Powerup1Used;
  p2Powerup2Used = p1Powerup2Used;
  playerName = "Blue";
  opponentName = "Red";
  opponentNationality = PlayerProfileManager::Instance()->GetPlayerNationality();

  // Without matchmaking the player keeps the equipped items, and the opponent's stay None as Clear
  // left them.
  if (!Config<IntegrationConfigScriptable>()->UseMatchMaking) return;
  // With fewer than two unlocked items there is no full pair to draw, so both sides get the
  // equipped ones. Otherwise each side has its own draw, and the two may share items.
  if (InventoryManager::Instance()->GetUnlockedItemIds(ItemTypes::MainItem).size() < 2) {
    return SetOpponentItems({playerItem1, playerItem2});
  }
  const ItemPair drawn = DrawMainItems(true);
  playerItem1 = drawn[0];
  playerItem2 = drawn[1];
  SetOpponentItems(DrawMainItems(true));
}

}  // namespace Pelorix
