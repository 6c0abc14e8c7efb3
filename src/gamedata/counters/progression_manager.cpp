/*
 * Keeps the player's counters as a saved list of pairs and announces each change. Startup waits
 * for the managers it depends on, cleans the loaded list, and then lets item and stage events feed
 * UpdateProgression. Both ways of changing a counter read the old value, replace the entry through
 * Store and raise ProgressionUpdated. The list is reached through the loaded save object, so no
 * counter can be read before startup has got that far.
 */
#include "gamedata/counters/progression_manager.h"

#include <algorithm>
#include <set>

#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "gamedata/amounts.h"
#include "gamedata/analytics_text.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {
namespace {

// A counter is read from its first entry, and a change replaces all of its entries with one, so the game
// writes no other; the rest, and entries of no counter that the game has, go.
void KeepOneEntryPerCounter(std::vector<std::pair<ProgressionIds, int>>& counters) {
  const std::vector<ProgressionIds> known = EnumValues<ProgressionIds>();
  std::set<ProgressionIds> unseen(known.begin(), known.end());
  // Erasing an id from the set succeeds once, so the first entry of a counter stays and a later
  // one finds nothing left to erase: (A, 5), (B, 2), (A, 9) becomes (A, 5), (B, 2).
  std::erase_if(counters, [&](const auto& counter) { return unseen.erase(counter.first) == 0; });
}

}  // namespace

REGISTER_TYPE(ProgressionManager);

void ProgressionDataObject::Describe(Type<ProgressionDataObject>& type) {
  type.Field("Progressions", &ProgressionDataObject::Progressions);
}

// Waiting for the inventory keeps the items that a new player starts with from being counted.
Routine ProgressionManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, InventoryManager, PlayerProfileManager>();
  _progressionDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<ProgressionDataObject>(TESSEL_SAVE_FILE_NAME);
  KeepOneEntryPerCounter(_progressionDataObject->Progressions);
  Listen(InventoryManager::OnItemLevelChanged,
         [this](ItemIds, int change, int, int, const std::string&, const std::string&, ItemTypes type) {
           // Whatever is not a MainItem counts as a skill. The counter grows by the change in
           // level, so a jump of two levels adds 2.
           const bool isRod = type == ItemTypes::MainItem;
           UpdateProgression(isRod ? ProgressionIds::ItemsUpgraded : ProgressionIds::SkillsUpgraded, change,
                             "debug", "debug");
         });
  Listen(PlayerProfileManager::OnStageUpdated,
         [this](int, int change, int, const std::string&, const std::string&) {
           UpdateProgression(ProgressionIds::StagesUnlocked, change, "debug", "debug");
         });
  EndInitialization();
}

int ProgressionManager::GetCurrentProgression(ProgressionIds id) {
  const int index = GetIndexOf(id);
  return _progressionDataObject->Progressions.at(index).second;
}

int ProgressionManager::GetIndexOf(ProgressionIds id) {
  auto& counters = _progressionDataObject->Progressions;
  const auto found = std::ranges::find_if(counters, [&](const auto& counter) { return counter.first == id; });
  // Taken before the append, which may move the vector's storage and leave the iterator invalid.
  // The old size is also the new entry's index: with three entries, an absent counter gets index
  // 3.
  const int index = static_cast<int>(found - counters.begin());
  if (found == counters.end()) counters.emplace_back(id, 0);
  return index;
}

void ProgressionManager::UpdateProgression(ProgressionIds id, int change, const std::string& from,
                                           const std::string& fromId) {
  const int old = GetCurrentProgression(id);
  const int value = HeldSum(old, change);
  Store(id, value);
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
  // Raised after the save, so a listener that reads the counter finds the new value.
  ProgressionUpdated.Raise(id, value, change, old, from, fromId);
}

void ProgressionManager::SetProgression(ProgressionIds id, int value, const std::string& from,
                                        const std::string& fromId) {
  const int old = GetCurrentProgression(id);
  Store(id, value);
  ProgressionUpdated.Raise(id, value, HeldDifference(value, old), old, from, fromId);
}

void ProgressionManager::Store(ProgressionIds id, int value) {
  auto& counters = _progressionDataObject->Progressions;
  // Storing A in the list A, B, C gives B, C, A, so an index from GetIndexOf does not outlast a
  // change.
  std::erase_if(counters, [&](const auto& counter) { return counter.first == id; });
  counters.emplace_back(id, value);
}

std::string ProgressionManager::ToAnalyticsEventString(const std::string& valueDelim,
                                                       const std::string& itemDelim) const {
  return AnalyticsText(_progressionDataObject->Progressions, valueDelim, itemDelim);
}

}  // namespace Pelorix
