// The saved state. What the player's gear does is in fishing_game_manager_gear.cpp.
#include "fishing/state/fishing_game_manager.h"

#include <set>

#include "duels/duel/duel_manager.h"
#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/engine.h"
#include "engine/scene/template.h"
#include "fishing/config/fish_wrapper_scriptable.h"
#include "fishing/islands/bridge.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/rod.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/main_menu_overlay_ui_handler.h"
#include "progression/league/daily_league_manager.h"
#include "progression/league/league_manager.h"

namespace Pelorix {
namespace {

// An upper limit: OnDailyLeagueCreated asks for fewer when the catalogue has fewer species to
// draw.
constexpr int kTournamentFishCount = 4;
// Used only to judge a loaded size; one of 101 is taken as damaged and goes back to the default of
// 6.
constexpr int kLargestBag = 100;
constexpr float kLargestFishFigure = 100'000;
// The world that the player walks, with all of its bridges.
constexpr const char* kWorldTemplate = "world/archipelago";

// Gives the first match or null. The result is the list's own entry, so a change made through it,
// as by Improve, changes the list.
Shared<FishDataObject> FindSpecies(const FishList& list, FishIds fishId) {
  const auto found = std::ranges::find_if(list, [=](const auto& fish) { return fish->FishId == fishId; });
  return found == list.end() ? nullptr : *found;
}

// Such a fish could not be sold, or as a record never be beaten.
bool IsImpossible(const Shared<FishDataObject>& fish) {
  // Null entries count as impossible too, which lets the later steps of Mend read each fish
  // without a check.
  if (!fish || !Config<FishWrapperScriptable>()->GetFishConfig(fish->FishId)) return true;
  const auto figures = {fish->Weight, fish->SkillBonus, fish->CoinMultiplier};
  // The range is written as what must hold, because every comparison with NaN is false: a NaN
  // weight fails here, where a test for being too small or too large would let it pass.
  return !std::ranges::all_of(figures,
                              [](float figure) { return figure >= 0 && figure <= kLargestFishFigure; });
}

// The ids of the bridges that the world has.
std::set<int> BridgesOfTheWorld() {
  std::set<int> ids;
  for (const Ref<Bridge>& bridge : Template(kWorldTemplate).Root().GetAllInChildren<Bridge>(true))
    ids.insert(bridge->BridgeId());
  return ids;
}

// The game opens and pays for the bridges of its world only, and keeps one entry for each; of more, the
// first, which is the one found, stays.
void MendBridges(FishingGameDataObject& data) {
  const std::set<int> bridges = BridgesOfTheWorld();
  // An id enters the set at its first sight, and a second insert reports false. With only bridge 3
  // in the world, a list of 3, 3, 99 becomes 3. The set is captured by reference, so copies of the
  // predicate share it.
  std::set<int> opened;
  std::erase_if(data.OpenBridges,
                [&](int bridge) { return !bridges.contains(bridge) || !opened.insert(bridge).second; });
  std::set<int> paid;
  std::erase_if(data.BridgePayments, [&](const std::pair<int, int>& payment) {
    return !bridges.contains(payment.first) || !paid.insert(payment.first).second;
  });
  for (auto& [bridge, coins] : data.BridgePayments) MendCount(coins);
}

// A place that is no place puts the player back where a new game starts.
void MendPosition(FishingGameDataObject& data) {
  // One coordinate that is NaN or infinite is enough to replace all three, since the other two
  // mean nothing without it.
  if (std::isfinite(data.PlayerCoordinateX) && std::isfinite(data.PlayerCoordinateY) &&
      std::isfinite(data.PlayerCoordinateZ))
    return;
  // The starting place comes from the struct's own defaults, so it is written down in one place
  // only.
  const FishingGameDataObject start;
  data.PlayerCoordinateX = start.PlayerCoordinateX;
  data.PlayerCoordinateY = start.PlayerCoordinateY;
  data.PlayerCoordinateZ = start.PlayerCoordinateZ;
}

// The order matters. Impossible fish go first, because the search for duplicates reads each entry,
// and the bag's size is put right before the bag is cut to it. A negative size would otherwise
// become a huge one in resize.
void Mend(FishingGameDataObject& data) {
  for (FishList* list : {&data.FishInBag, &data.RecordFish, &data.DailyTournamentRecordFish})
    std::erase_if(*list, IsImpossible);
  // The records hold one fish of a kind; of more, the first, which is the one found, stays.
  for (FishList* list : {&data.RecordFish, &data.DailyTournamentRecordFish}) {
    // A fresh set for each list: the same species may stand in both the records and the
    // tournament.
    std::set<FishIds> kinds;
    std::erase_if(*list,
                  [&](const Shared<FishDataObject>& fish) { return !kinds.insert(fish->FishId).second; });
  }
  for (int* count : {&data.SinglePlayerFishCount, &data.DuelFishCount, &data.FishMongerFishCount,
                     &data.DuelCount, &data.PlayerIslandId})
    MendCount(*count);
  MendBridges(data);
  if (data.FishBagSize < 1 || data.FishBagSize > kLargestBag)
    data.FishBagSize = FishingGameDataObject().FishBagSize;
  // The game never puts more in the bag than it holds; the first that were caught are kept.
  if (std::ssize(data.FishInBag) > data.FishBagSize) data.FishInBag.resize(data.FishBagSize);
  MendPosition(data);
}

}  // namespace

REGISTER_TYPE(FishingGameManager);

// Waits for the managers it reads from, loads the state, mends it and fits it to the tutorial
// stage before anyone is told that it is ready. The draw of tournament species comes last, since
// it does nothing until Initialized is true.
Routine FishingGameManager::InitializeManager() {
  Initialized = false;
  co_await UntilInitialized<SaveGameManager, GameWrapper, InventoryManager, TutorialManager,
                            DailyLeagueManager, TimeManager>();
  // Save later passes only this file name and not the data.
  _dataObject = SaveGameManager::Instance()->InitializeSaveFile<FishingGameDataObject>(TESSEL_SAVE_FILE_NAME);
  Mend(*_dataObject);
  // The tutorial's own record has been lost. Its lessons only work on a new game, and would start by making
  // one.
  if (CurrentTutorialStage() == TutorialStepIds::Step0 && _dataObject->SinglePlayerFishCount > 0)
    TutorialManager::Instance()->SetTutorialStage(TutorialStepIds::Step29);
  // The tutorial's duel is the first, and its fish and its clock go by this count.
  if (CurrentTutorialStage() <= TutorialStepIds::Step19) _dataObject->DuelFishCount = 0;
  // Set before the event, so that listeners can already save and read coordinates through this
  // manager.
  Initialized = true;
  OnInitializeCompleted.Raise();
  EndInitialization();
  // Makes up for a league event that came during loading, and fills a list that is empty, as in a
  // new game or when mending removed all of its entries.
  if (_dailyLeagueCreated || GetDailyTournamentRecordFish().empty()) OnDailyLeagueCreated();
}

void FishingGameManager::Enabling() {
  ListenWhileEnabled(DailyLeagueManager::OnLeagueCreated, &FishingGameManager::OnDailyLeagueCreated);
  ListenWhileEnabled(Rod::OnFishingEnded, &FishingGameManager::OnFishingEnded);
  ListenWhileEnabled(MainMenuOverlayUIHandler::OnMainMenuInitialized,
                     [this](const Ref<MainMenuOverlayUIHandler>& menu) { _mainMenuUIHandler = menu; });
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &FishingGameManager::OnDuelLoadResults);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &FishingGameManager::OnDuelEnd);
  ListenWhileEnabled(FishingGameTutorialListener::OnTutorialStepReset,
                     &FishingGameManager::OnTutorialStepReset);
}

void FishingGameManager::Save() const {
  // Until loading has finished there is nothing worth writing, so early calls are dropped without
  // a word.
  if (Initialized) SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

std::string FishingGameManager::GetFishInBagVisualString() const {
  return fmt::format("{}/{}", GetFishInBagCount(), _dataObject->FishBagSize);
}

// False means that the fish is not in the bag, whether it was refused or only counted for a duel.
// Listeners hear of a change only when there was one.
bool FishingGameManager::AddFishToBag(const Shared<FishDataObject>& newFish, bool isDuelFish) {
  if (!StoreFishInBag(newFish, isDuelFish)) return false;
  OnFishInventoryChanged.Raise();
  return true;
}

bool FishingGameManager::StoreFishInBag(const Shared<FishDataObject>& newFish, bool isDuelFish) {
  if (!Initialized) return false;
  // A duel fish raises the duel's count and is saved, but never takes a place in the bag. Both
  // conditions are needed: a fish not marked as a duel fish goes on to the bag even during a duel.
  if (PlayerCharacter::isDueling && isDuelFish) {
    ++_dataObject->DuelFishCount;
    Save();
    return false;
  }
  // A full bag refuses the fish before the catch is counted, so SinglePlayerFishCount grows only
  // with fish that were stored.
  if (IsFishBagFull()) return false;
  _dataObject->FishInBag.push_back(newFish);
  ++_dataObject->SinglePlayerFishCount;
  Save();
  return true;
}

// Taken by value because a caller may pass the bag's own entry, which std::erase would overwrite
// while it is still comparing against it.
void FishingGameManager::RemoveFishFromBag(Shared<FishDataObject> fish) {
  if (std::erase(_dataObject->FishInBag, fish) == 0) return;
  Save();
  OnFishInventoryChanged.Raise();
  // The bag never holds more than its size, so after a removal there is room and no need to ask.
  OnFishInventoryFull.Raise(false);
}

void FishingGameManager::OnFishingEnded() {
  // Silent during a duel, whose fish do not go into the bag; OnDuelEnd reports the state
  // afterwards.
  if (!PlayerCharacter::isDueling) OnFishInventoryFull.Raise(IsFishBagFull());
}

// Counted with the result, which is saved in this frame; the screen of the result may stay up for long.
void FishingGameManager::OnDuelLoadResults() {
  ++_dataObject->DuelCount;
  Save();
}

void FishingGameManager::OnDuelEnd() { OnFishInventoryFull.Raise(IsFishBagFull()); }

int FishingGameManager::GetFishPoints(const FishDataObject& fish) const {
  const auto config = GetFishConfig(fish.FishId);
  // A species without a configuration is worth nothing, which keeps the sums and comparisons below
  // free of null checks.
  return config ? config->CalculatePoints(fish.Weight, fish.SkillBonus) : 0;
}

Shared<FishDataObject> FishingGameManager::GetRecordFish(FishIds fishId) const {
  return FindSpecies(GetRecordFish(), fishId);
}

Shared<FishDataObject> FishingGameManager::GetAlltimeRecordFish() const {
  if (GetRecordFish().empty()) return nullptr;
  // Compares by points and not by weight, so a lighter fish of a better species can win. On a tie
  // the earlier record is returned.
  return *std::ranges::max_element(GetRecordFish(), {},
                                   [this](const auto& fish) { return GetFishPoints(*fish); });
}

int FishingGameManager::GetRecordFishStars(FishIds fishId) const {
  const auto record = GetRecordFish(fishId);
  const auto config = GetFishConfig(fishId);
  // Stars go by weight alone; the skill bonus counts towards points but not here.
  return record && config ? config->CalculateStarCount(record->Weight) : 0;
}

int FishingGameManager::GetRecordFishTotalStars() const {
  int stars = 0;
  for (const auto& record : GetRecordFish()) stars += GetRecordFishStars(record->FishId);
  return stars;
}

// Judges both catches as the same species, that of the stored entry. An equal score changes
// nothing, so only a real gain makes SetRecordFish save and raise its event.
bool FishingGameManager::Improve(FishDataObject& best, float weight, float skillBonus) const {
  if (GetFishPoints({best.FishId, weight, skillBonus}) <= GetFishPoints(best)) return false;
  best.Weight = weight;
  best.SkillBonus = skillBonus;
  return true;
}

bool FishingGameManager::SetRecordFish(const Shared<FishDataObject>& fish) {
  if (!fish || !GetFishConfig(fish->FishId)) return false;
  // A species that has a record keeps its entry, which is altered in place, so the list never gets
  // a second one of the same kind.
  if (const auto record = GetRecordFish(fish->FishId)) {
    if (!Improve(*record, fish->Weight, fish->SkillBonus)) return false;
  } else {
    _dataObject->RecordFish.push_back(fish);
  }
  Save();
  OnRecordFishChanged.Raise(fish);
  return true;
}

void FishingGameManager::OnDailyLeagueCreated() {
  // An event that comes too early is only remembered; InitializeManager calls again once the state
  // is loaded, and that call clears the flag.
  _dailyLeagueCreated = !Initialized;
  if (!Initialized) return;
  const auto catalogue = GetFishWrapperScriptable();
  // The cap lets the loop below end: with three species to draw from, a fourth different one would
  // never turn up. Without a catalogue nothing is drawn and the list becomes empty.
  const int wanted = catalogue ? std::min(kTournamentFishCount, catalogue->CountDrawableSpecies()) : 0;
  FishList drawn;
  while (Count(drawn) < wanted) {
    const FishIds species = GetRandomFish(false);
    // None and species already drawn are thrown away and drawn again, so the list may take more
    // draws than it has entries.
    if (species != FishIds::None && !FindSpecies(drawn, species))
      drawn.push_back(MakeShared<FishDataObject>(species));
  }
  // The old list goes as a whole, and the day's best catches with it.
  _dataObject->DailyTournamentRecordFish = std::move(drawn);
  Save();
}

Shared<FishDataObject> FishingGameManager::GetDailyTournamentFish(int itemSlot) const {
  const FishList& fish = GetDailyTournamentRecordFish();
  // A slot beyond the list gives null, since the list can be shorter than kTournamentFishCount.
  return itemSlot >= 0 && itemSlot < Count(fish) ? fish.at(itemSlot) : nullptr;
}

bool FishingGameManager::SetDailyTournamentFish(FishIds fishId, float weight, float skillBonus) {
  if (!GetFishConfig(fishId)) return false;
  const auto entry = FindSpecies(GetDailyTournamentRecordFish(), fishId);
  if (entry) Improve(*entry, weight, skillBonus);
  Save();
  // True says that the species belongs to the tournament, not that the catch beat the earlier one.
  return bool(entry);
}

void FishingGameManager::UpdatePlayerDailyTournamentScore() const {
  if (!Initialized) return;
  // Summed in 64 bits because several large scores can exceed an int: two of 1,500,000,000 make
  // 3,000,000,000, which the clamp brings down to 2,147,483,647 before the cast.
  int64_t score = 0;
  for (const auto& fish : GetDailyTournamentRecordFish()) score += GetFishPoints(*fish);
  DailyLeagueManager::Instance()->UpdatePlayerScore(int(std::clamp<int64_t>(score, 0, INT32_MAX)),
                                                    "FishingGameManager", "UpdatePlayerScore");
}

int FishingGameManager::GetBridgePaymentIndex(int bridgeID) const {
  const auto& payments = _dataObject->BridgePayments;
  const auto found = std::ranges::find(payments, bridgeID, &std::pair<int, int>::first);
  // The index is for immediate use; -1 means that nothing has been paid for this bridge.
  return found == payments.end() ? -1 : int(found - payments.begin());
}

int FishingGameManager::GetBridgePayment(int bridgeID) const {
  const int index = GetBridgePaymentIndex(bridgeID);
  return index < 0 ? 0 : _dataObject->BridgePayments.at(index).second;
}

// The amount is the new total and not an addition: 30 followed by 50 leaves 50. Callers who add
// coins must read GetBridgePayment first.
void FishingGameManager::SetBridgePayment(int bridgeID, int amount) {
  if (const int index = GetBridgePaymentIndex(bridgeID); index >= 0) {
    _dataObject->BridgePayments.at(index).second = amount;
  } else {
    _dataObject->BridgePayments.emplace_back(bridgeID, amount);
  }
  Save();
}

void FishingGameManager::AddToOpenBridges(int bridgeID) {
  // The check keeps each id in the list once, as MendBridges does on loading.
  if (!BridgeIsOpen(bridgeID)) _dataObject->OpenBridges.push_back(bridgeID);
  Save();
}

bool FishingGameManager::BridgeIsOpen(int bridgeID) const {
  return std::ranges::count(_dataObject->OpenBridges, bridgeID) > 0;
}

Vec3 FishingGameManager::GetPlayerCoordinates() const {
  // Before loading there is no state to read, so the result is the origin and not the player's
  // starting place.
  if (!Initialized) return Vec3(0);
  return {_dataObject->PlayerCoordinateX, _dataObject->PlayerCoordinateY, _dataObject->PlayerCoordinateZ};
}

void FishingGameManager::SetPlayerCoordinates(const Vec3& position) {
  _dataObject->PlayerCoordinateX = position.x;
  _dataObject->PlayerCoordinateY = position.y;
  _dataObject->PlayerCoordinateZ = position.z;
  Save();
}

void FishingGameManager::SetPlayerIslandId(int id) {
  _dataObject->PlayerIslandId = id;
  Save();
}

std::string FishingGameManager::GetFishMongerFishCountVisualString() const {
  return fmt::format("{}/{}", GetFishMongerFishCount(), GetFishMongerMaxFishCount());
}

void FishingGameManager::OnTutorialStepReset(TutorialStepIds newStepId) {
  if (!Initialized) return;
  // Only these two steps touch the saved state. Both clear the duel's count, and Step0 also wipes
  // the progress; the save comes after both, so the file gets the finished result.
  if (newStepId != TutorialStepIds::Step0 && newStepId != TutorialStepIds::Step19) return;
  _dataObject->DuelFishCount = 0;
  if (newStepId == TutorialStepIds::Step0) StartOver();
  Save();
}

// Clears the catches here and then has the other managers reset their own progress. The duel's
// fish count and the saving are left to OnTutorialStepReset.
void FishingGameManager::StartOver() {
  _dataObject->FishInBag.clear();
  _dataObject->RecordFish.clear();
  // Cleared before the leagues are reset, so that species drawn for a league created during that
  // call would not be wiped. The list is filled again by OnDailyLeagueCreated.
  _dataObject->DailyTournamentRecordFish.clear();
  _dataObject->SinglePlayerFishCount = 0;
  _dataObject->FishMongerLastStockUpdate = TimeManager::TimeNow();
  _dataObject->PlayerIslandId = 0;

  const std::string source = TutorialManager::kDefaultSource;
  const auto profile = PlayerProfileManager::Instance();
  profile->ResetTrophies(source, source);
  profile->ResetStages(source, source);
  profile->ResetStars(source, source);
  profile->ResetLevel(source, source);
  InventoryManager::Instance()->ResetItems();
  CurrencyManager::Instance()->ResetCurrencies();
  DailyLeagueManager::Instance()->ResetLeagues();
  LeagueManager::Instance()->ResetLeagues();

  // The world's counters are up already, and would go on showing the last attempt.
  OnFishInventoryChanged.Raise();
  CurrencyManager::Instance()->DequeueAllVisuals();
}

}  // namespace Pelorix
