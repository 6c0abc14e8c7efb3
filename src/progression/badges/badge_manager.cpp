/*
 * Works out which menus need a marker and announces changes through static events. Counts are
 * computed whenever somebody asks, from quests, league, inventory and free packs; only item badges
 * and bubble texts are kept in the save file. Handlers on the other managers and a poll of the
 * free pack timers raise OnBadgeCountChanged, upon which a listener asks again through
 * GetBadgeCountForMenu. The trophy road's button has a path of its own, where the event itself
 * carries the answer.
 */
#include "progression/badges/badge_manager.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/engine.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/badges/free_pack_config_scriptable.h"
#include "progression/league/league_manager.h"
#include "progression/quests/daily_quest_manager.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {
namespace {

constexpr double kFreePackPollSeconds = 1;

bool IsLocked(MenuIds menu) { return PlayerProfileManager::Instance()->IsMenuLockedByProgress(menu); }
bool HasTrophyRoad() { return Config<IntegrationConfigScriptable>()->enableTrophyRoad; }

}  // namespace

REGISTER_TYPE(BadgeManager);

void BadgeDataObject::Describe(Type<BadgeDataObject>& type) {
  type.Field("inventoryItemBadges", &BadgeDataObject::inventoryItemBadges)
      .Field("navigationNotifications", &BadgeDataObject::navigationNotifications);
}

// Waiting for the road puts its trophy handler before ours, which asks for its best count.
Routine BadgeManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, DailyQuestManager, InventoryManager, TrophyRoadManager>();
  _badgeDataObject = SaveGameManager::Instance()->InitializeSaveFile<BadgeDataObject>(TESSEL_SAVE_FILE_NAME);
  for (auto& [menu, notification] : _badgeDataObject->navigationNotifications) MendText(notification);
  EndInitialization();
  // If the component was enabled before the save was read, Enabling achieved nothing, because
  // AddHandlers returns early until initialization has ended. This call makes up for it, and so
  // has to follow EndInitialization.
  if (IsActiveAndEnabled()) AddHandlers();
}

void BadgeManager::AddHandlers() {
  if (!IsInitialized()) return;
  ListenWhileEnabled(InventoryManager::OnShardCountChanged, &BadgeManager::ShardCountChanged);
  ListenWhileEnabled(DailyQuestManager::OnDailyQuestsReset, &BadgeManager::DailyQuestsReset);
  ListenWhileEnabled(DailyQuestManager::OnDailyQuestStatusChanged, &BadgeManager::DailyQuestStatusChanged);
  ListenWhileEnabled(DailyQuestManager::OnBigRewardClaimed, [] { OnBadgeCountChanged.Raise(); });
  ListenWhileEnabled(TrophyRoadManager::OnTrophyRoadRewardClaimed, [] { UpdateTrophyBadge(); });
  ListenWhileEnabled(PlayerProfileManager::OnTrophiesUpdated, [] { UpdateTrophyBadge(); });
  // Ends the poll of an earlier call, so that two never run side by side.
  _pollFreePacksRoutine.Stop();
  _pollFreePacksRoutine = Start(PollFreeIapTimers());
  OnNotificationAdded.Raise();
}

void BadgeManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

int BadgeManager::GetBadgeCountForMenu(MenuIds menu) {
  // Tested before the switch, so that asking about a locked menu neither stores a text nor changes
  // the shop's target tab.
  if (IsLocked(menu)) return 0;
  switch (menu) {
    case MenuIds::League:
      return LeagueManager::Instance()->HasPromotions();
    case MenuIds::Inventory:
      return Count(GetBadgeData().inventoryItemBadges);
    case MenuIds::DailyQuests:
      // A quest open to claim skips the second test, so the big reward's text is stored only when
      // no such quest is left. The result counts as 0 or 1.
      return QuestOpenToClaim() || BigRewardClaimable();
    case MenuIds::Shop:
      return AnnounceFreePack();
    default:
      return 0;
  }
}

// Saves and raises the event even if the text is the same as before. That includes the calls made
// by BigRewardClaimable and AnnounceFreePack while a count is being asked for.
void BadgeManager::AddNavigationNotification(MenuIds newMenu, const std::string& message) {
  if (IsLocked(newMenu)) return;
  _badgeDataObject->navigationNotifications[newMenu] = message;
  Save();
  OnNotificationAdded.Raise();
}

void BadgeManager::RemoveNavigationNotification(MenuIds menu) {
  // The file is written only if there was a text to remove, and no event is raised.
  if (_badgeDataObject->navigationNotifications.Remove(menu)) Save();
}

void BadgeManager::AddInventoryItemBadge(ItemIds itemId) {
  // An item that already has its badge causes neither a save nor an event.
  if (InventoryItemHasBadge(itemId)) return;
  _badgeDataObject->inventoryItemBadges[itemId] = 0;
  Save();
  OnBadgeCountChanged.Raise();
}

void BadgeManager::RemoveInventoryItemBadge(ItemIds itemId) {
  _badgeDataObject->inventoryItemBadges.Remove(itemId);
  Save();
  OnBadgeCountChanged.Raise();
}

void BadgeManager::ShardCountChanged(ShardIds shard, int delta, int oldValue, int /*newValue*/,
                                     const std::string& /*from*/, const std::string& /*fromId*/) {
  if (delta <= 0) return;
  const auto item = GameWrapper::Instance()->GetItemConfig(shard);
  if (!item || item->itemType != ItemTypes::MainItem) return;
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const int required = inventory->GetUpgradeCostShards(item->itemId);
  // Only the gain that crosses the cost earns a badge. At a cost of 20, going from 15 to 22 shards
  // adds one; going from 22 to 30 does not, as 22 was already enough. A badge that has been
  // removed therefore doesn't come back with the next shard.
  if (oldValue < required && inventory->HasEnoughShards(shard, required)) AddInventoryItemBadge(item->itemId);
}

bool BadgeManager::QuestOpenToClaim() { return DailyQuestManager::Instance()->HasQuestToClaim(); }

bool BadgeManager::BigRewardClaimable() {
  if (DailyQuestManager::Instance()->GetBigRewardStatus() != DailyQuestRewardStatus::Claimable) return false;
  AddNavigationNotification(MenuIds::DailyQuests, "Big Reward claimable!");
  return true;
}

bool BadgeManager::AllDailyQuestsClaimed() {
  // True for an empty list of quests as well.
  return std::ranges::all_of(DailyQuestManager::Instance()->GetDailyQuests(), &CurrentQuest::claimed);
}

void BadgeManager::DailyQuestStatusChanged() {
  AddNavigationNotification(MenuIds::DailyQuests, kClaimRewardsText);
  OnBadgeCountChanged.Raise();
}

// A new day clears the texts of every menu, though not in the file.
void BadgeManager::DailyQuestsReset() {
  _badgeDataObject->navigationNotifications.clear();
  OnBadgeCountChanged.Raise();
}

bool BadgeManager::FreePacksAvailable() {
  for (const auto& pack : Config<FreePackConfigScriptable>()->freePacks) {
    if (pack.TimeUntilFree().ticks > 0) continue;
    // The first ready pack in the config's order wins. If none is ready the old id stays, so the
    // field is to be used only right after a true result.
    _latestFreePack = pack.iapId;
    return true;
  }
  return false;
}

bool BadgeManager::AnnounceFreePack() {
  if (!FreePacksAvailable()) return false;
  // FreePacksAvailable has just taken this id from the same config list, so the lookup finds an
  // entry and the pointer can be followed.
  const auto& pack = *Config<FreePackConfigScriptable>()->TryGetFreePackInfo(_latestFreePack);
  AddNavigationNotification(MenuIds::Shop, pack.notificationText);
  ShopUIHandler::targetTab = pack.notificationShopTab;
  return true;
}

Routine BadgeManager::PollFreeIapTimers() {
  bool wasReady = false;
  while (true) {
    const bool isReady = FreePacksAvailable();
    // The exchange stores the new state and returns the old one, so the event is raised only when
    // readiness flips. As the first old state is false, a pack that is ready on the first pass
    // counts as a flip; a second pack becoming ready beside the first does not.
    if (std::exchange(wasReady, isReady) != isReady) OnBadgeCountChanged.Raise();
    co_await RealSeconds(kFreePackPollSeconds);
  }
}

bool BadgeManager::RequestBadgeStatus(BadgeLocation location) {
  return location == BadgeLocation::TrophyRoadButton && UpdateTrophyBadge();
}

bool BadgeManager::UpdateTrophyBadge() {
  // Without a trophy road no event is raised either, so subscribers hear nothing.
  if (!HasTrophyRoad()) return false;
  const Ref<TrophyRoadManager> road = TrophyRoadManager::Instance();
  // Asks with the highest trophy count reached, not the present one. No next reward means nothing
  // to claim.
  const auto next = road->GetNextUnclaimedReward(road->GetMaxTrophiesReached()).nextUnclaimed;
  const bool canClaim = next && road->CanClaimReward(next->id);
  // Raised on each call, changed or not. A RequestBadgeStatus for one listener thus informs all
  // subscribers.
  OnTrophyBadgeChanged.Raise(canClaim);
  return canClaim;
}

Subscription BadgeManager::SubscribeToBadgeStatus(BadgeLocation location, Component* listener,
                                                  std::function<void(bool)> callback) {
  // Other locations get an empty subscription, and their callback is dropped.
  if (location != BadgeLocation::TrophyRoadButton) return {};
  return OnTrophyBadgeChanged.Subscribe(listener, std::move(callback));
}

void BadgeManager::UnSubscribeFromBadgeStatus(BadgeLocation location, const Component* listener) {
  if (location == BadgeLocation::TrophyRoadButton) OnTrophyBadgeChanged.UnsubscribeAll(listener);
}

}  // namespace Pelorix
