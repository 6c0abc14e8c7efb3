#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/task.h"
#include "fishing/config/fish_wrapper_scriptable.h"
#include "fishing/config/fishing_spot_scriptable.h"
#include "fishing/state/fishing_game_data_object.h"
#include "fishing/state/stat_stack.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

class ItemConfigScriptable;
class LureWrapperScriptable;
class MainMenuOverlayUIHandler;
struct ItemStatEntry;
enum class TutorialStepIds : int;

// Keeps the saved fishing state, and makes the rolls that depend on the player's gear. Until the save is
// loaded it answers as for a new player, and keeps and writes nothing.
class FishingGameManager : public GenericManager<FishingGameManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselFishingGameDataObject";

  static inline bool Initialized = false;
  static inline Event<> OnInitializeCompleted;
  static inline Event<> OnFishInventoryChanged;
  // After a solo attempt, a duel or a sale, with whether the bag is full.
  static inline Event<bool> OnFishInventoryFull;
  static inline Event<Shared<FishDataObject>> OnRecordFishChanged;

  // The menu that opens over the world; empty outside it.
  const Ref<MainMenuOverlayUIHandler>& MainMenuUIHandler() const { return _mainMenuUIHandler; }

  // Configuration. What is unknown comes back empty.
  Shared<FishWrapperScriptable> GetFishWrapperScriptable() const;
  Shared<LureWrapperScriptable> GetLureWrapperScriptable() const;
  Shared<FishingSpotScriptable> GetFishingSpotScriptable() const;
  Shared<FishConfigScriptable> GetFishConfig(FishIds fishId) const;
  Template GetFishPrefab(FishIds fishId) const;
  Task<Shared<Sprite>> GetFishIconAsync(FishIds fishId) const;
  // With its skill bonus; 0 for an unknown species.
  int GetFishPoints(const FishDataObject& fish) const;

  // Gear.
  ItemIds GetEquippedRodId() const;
  ItemIds GetEquippedLureId() const;
  Shared<ItemConfigScriptable> GetEquippedRodConfig() const;
  Shared<ItemConfigScriptable> GetEquippedLureConfig() const;
  Shared<ItemConfigScriptable> GetLureConfig(ItemIds lureId) const;
  const ItemStatEntry* GetItemStat(StatIds stat) const;
  // A universal lure attracts every species.
  static std::vector<ItemIds> GetUniversalLureIds() { return {ItemIds::LureItem17}; }
  static bool IsUniversalLure(ItemIds lureId);
  bool IsEquippedLureUniversal() const;

  // Draws and rolls.
  FishIds GetRandomFish(bool includeBossRarity) const;
  // True while scripted solo catches remain.
  bool IsTutorialFish() const;
  std::optional<FishCatchInfo> GetTutorialFish() const;
  std::optional<FishCatchInfo> GetTutorialDuelFish() const;
  FishIds GetLureFish(ItemIds lureId) const;
  // The species, when the equipped lure brings its own fish.
  std::optional<FishIds> HasPlayerCaughtLureFish() const;
  bool PlayerGotInstantCatch() const;
  int GetFishSizeStars(ItemIds lureId) const;

  // Stats; stat_stack.h has their arithmetic. The first is the other three together.
  StatStack GetPlayerCurrentStat(StatIds stat) const;
  StatStack GetPlayerCurrentRodStat(StatIds stat) const;
  StatStack GetPlayerCurrentLureStat(StatIds stat) const;
  StatStack GetPlayerCurrentPowerupsStat(StatIds stat) const;

  // Power-ups.
  std::vector<ItemIds> GetActivePowerups() const;
  // The slot's power-up, when it is switched on and has a charge.
  std::optional<ItemIds> IsPowerupActive(ItemEquipSlot slot) const;
  void UsePowerup(ItemIds itemId, int shardCount);
  // Takes a charge of each active power-up and gives those. They alone count in the stats until
  // ReleasePowerups, so a last charge has its effect too.
  std::vector<ItemIds> ConsumePowerups();
  void ReleasePowerups() { _consumedPowerups.reset(); }

  // Island perks. Null for an unknown island.
  const IslandBooster* GetActiveIslandBooster() const { return GetIslandBooster(GetPlayerIslandId()); }
  const IslandBooster* GetIslandBooster(int islandId) const;
  // Its percentage, when the player's island has this perk.
  std::optional<float> GetActivePerkValue(IslandPerk perk) const;

  // The bag.
  const FishList& GetFishInBag() const { return _dataObject->FishInBag; }
  int GetFishInBagCount() const { return Count(GetFishInBag()); }
  // "4/6"
  std::string GetFishInBagVisualString() const;
  bool IsFishBagFull() const { return GetFishInBagCount() >= _dataObject->FishBagSize; }
  // False when the bag is full, and for a duel's fish, which is only counted.
  bool AddFishToBag(const Shared<FishDataObject>& newFish, bool isDuelFish);
  // The same, saved without a word to the bag's views: a landed fish is only shown in the bag once it has
  // flown to the player, but it is saved with the rest of its catch.
  bool StoreFishInBag(const Shared<FishDataObject>& newFish, bool isDuelFish);
  // Removes this very entry, not an equal one.
  void RemoveFishFromBag(Shared<FishDataObject> fish);

  int GetSinglePlayerFishCount() const { return _dataObject->SinglePlayerFishCount; }
  int GetDuelFishCount() const { return _dataObject->DuelFishCount; }
  int GetTotalFishCount() const { return GetSinglePlayerFishCount() + GetDuelFishCount(); }
  int GetDuelCount() const { return _dataObject->DuelCount; }

  // Records go by points, and a tie keeps the old one.
  const FishList& GetRecordFish() const { return _dataObject->RecordFish; }
  Shared<FishDataObject> GetRecordFish(FishIds fishId) const;
  Shared<FishDataObject> GetAlltimeRecordFish() const;
  int GetRecordFishStars(FishIds fishId) const;
  int GetRecordFishTotalStars() const;
  // True when the fish became the record.
  bool SetRecordFish(const Shared<FishDataObject>& fish);

  // The daily tournament.
  const FishList& GetDailyTournamentRecordFish() const { return _dataObject->DailyTournamentRecordFish; }
  Shared<FishDataObject> GetDailyTournamentFish(int itemSlot) const;
  // True when the species is one of the tournament's.
  bool SetDailyTournamentFish(FishIds fishId, float weight, float skillBonus);
  void UpdatePlayerDailyTournamentScore() const;

  // Bridges.
  int GetBridgePaymentIndex(int bridgeID) const;
  int GetBridgePayment(int bridgeID) const;
  void SetBridgePayment(int bridgeID, int amount);
  void AddToOpenBridges(int bridgeID);
  bool BridgeIsOpen(int bridgeID) const;

  // Where the player is.
  Vec3 GetPlayerCoordinates() const;
  void SetPlayerCoordinates(const Vec3& position);
  int GetPlayerIslandId() const { return _dataObject->PlayerIslandId; }
  void SetPlayerIslandId(int id);

  // The markets' shared stock. These setters do not save: the sale that follows does.
  static int GetFishMongerMaxFishCount() { return 50; }
  int GetFishMongerFishCount() const { return _dataObject->FishMongerFishCount; }
  std::string GetFishMongerFishCountVisualString() const;
  void SetFishMongerFishCount(int count) { _dataObject->FishMongerFishCount = count; }
  DateTime GetFishMongerLastStockUpdate() const { return _dataObject->FishMongerLastStockUpdate; }
  void SetFishMongerLastStockUpdate(DateTime time) { _dataObject->FishMongerLastStockUpdate = time; }

 private:
  Routine InitializeManager() override;
  void Enabling() override;
  void Save() const;

  void OnFishingEnded();
  void OnDuelLoadResults();
  void OnDuelEnd();
  void OnDailyLeagueCreated();
  void OnTutorialStepReset(TutorialStepIds newStepId);
  void StartOver();

  StatStack Boosted(StatStack values, IslandPerk perk) const;
  bool RollChance(StatIds stat) const;
  // True when the catch has more points than `best`, which then takes its measures.
  bool Improve(FishDataObject& best, float weight, float skillBonus) const;

  Ref<MainMenuOverlayUIHandler> _mainMenuUIHandler;
  Shared<FishingGameDataObject> _dataObject = MakeShared<FishingGameDataObject>();
  // A tournament began before the save was loaded, and still needs its fish.
  bool _dailyLeagueCreated = false;
  std::optional<std::vector<ItemIds>> _consumedPowerups;
};

}  // namespace Pelorix
