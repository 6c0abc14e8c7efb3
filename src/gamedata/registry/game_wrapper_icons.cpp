/*
 * Turns ids, statuses and rewards into tasks that load icons. Most getters take the same path:
 * Find calls a look-up on the shared copy of a wrapper, FieldOf picks the picture where the
 * look-up gives a whole entry, and Load starts the load. A null from a look-up runs down this
 * chain and ends as a task with an empty sprite. LoadField serves pictures that are single fields
 * of a wrapper, and GetRewardSprite chooses among the other getters.
 */
#include "framework/scenes/loading_screen_wrapper_scriptable.h"
#include "gamedata/presentation/currency_wrapper_scriptable.h"
#include "gamedata/presentation/flag_wrapper_scriptable.h"
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"
#include "gamedata/presentation/item_wrapper_scriptable.h"
#include "gamedata/presentation/matchmaking_wrapper_scriptable.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/presentation/perk_item_wrapper_scriptable.h"
#include "gamedata/presentation/player_profile_wrapper_scriptable.h"
#include "gamedata/presentation/reward_wrapper_scriptable.h"
#include "gamedata/registry/entry_lookup.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/ads/ad_wrapper_scriptable.h"
#include "menus/shop/iap_wrapper_scriptable.h"
#include "progression/league/league_wrapper_scriptable.h"
#include "progression/quests/daily_quest_wrapper_scriptable.h"
#include "progression/shardpacks/shard_pack_wrapper_scriptable.h"
#include "progression/shardpacks/shard_wrapper_scriptable.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"

namespace Pelorix {
namespace {

using Icon = GameWrapper::Icon;

// Being a coroutine, it gives callers a task to await just as a real load does, only with null as
// its result.
Icon NoIcon() { co_return nullptr; }

// Tells two cases apart: a null pointer, for no entry, quietly gives no icon, while an entry whose
// reference is empty goes on to LoadAssetFromReference, which logs an error.
Icon Load(const SpriteReference* reference) {
  return reference ? GameWrapper::LoadAssetFromReference(*reference) : NoIcon();
}

// Calls a look-up of a wrapper; null when the wrapper is missing.
template <class Result, class Wrapper, class... Arguments>
const Result* Find(const Result* (Wrapper::*lookup)(Arguments...) const, Arguments... arguments) {
  // The wrapper's type follows from the member pointer, so callers name only the look-up.
  // Arguments is deduced from the look-up and from the call, and the two must agree exactly: an
  // int for an enum parameter does not compile. A result that points into the wrapper outlives
  // this local handle, because GameWrapper keeps the same copy in _scriptableInstances.
  const Shared<Wrapper> wrapper = Config<Wrapper>();
  return wrapper ? ((*wrapper).*lookup)(arguments...) : nullptr;
}

template <class Wrapper>
Icon LoadField(SpriteReference Wrapper::* field) {
  // A missing wrapper gives a null pointer here, which FieldOf and Load carry through to an empty
  // sprite.
  return Load(FieldOf<Wrapper>(Config<Wrapper>().Get(), field));
}

}  // namespace

Icon GameWrapper::LoadAssetFromReference(SpriteReference reference) {
  if (reference) return reference->LoadAsync();
  Log::Error("Can not load asset from null reference");
  return NoIcon();
}

// Takes both parameters by value, so that the coroutine holds its own while it waits and does not
// depend on the caller's variables.
Icon GameWrapper::LoadAssetFromReferenceCancelable(SpriteReference reference,
                                                   CancellationToken cancellationToken) {
  const Shared<Sprite> sprite = co_await LoadAssetFromReference(reference);
  // Must come after the await: it drops a sprite that arrives when the caller no longer wants it.
  // The load itself is not stopped.
  cancellationToken.ThrowIfCancelled();
  co_return sprite;
}

Icon GameWrapper::GetCurrencyIconAsync(CurrencyIds currencyId) {
  return Load(Find(&CurrencyWrapperScriptable::TryGetCurrencyIconAssetReference, currencyId));
}

Icon GameWrapper::GetMenuIconAsync(MenuIds menuId) {
  // The look-up gives the whole menu entry, which holds both the active and the inactive picture;
  // FieldOf picks one and passes on a null entry.
  const MenuWrapperItem* menu = Find(&MenuWrapperScriptable::TryToGetMenuItem, menuId);
  return Load(FieldOf(menu, &MenuWrapperItem::iconAssetReference));
}

// Does not fall back to the active icon when the inactive one is not set.
Icon GameWrapper::GetMenuInactiveIconAsync(MenuIds menuId) {
  const MenuWrapperItem* menu = Find(&MenuWrapperScriptable::TryToGetMenuItem, menuId);
  return Load(FieldOf(menu, &MenuWrapperItem::inactiveIconAssetReference));
}

// The look-up takes no id, so the argument pack of Find is empty.
Icon GameWrapper::GetNewItemIconAsync() { return Load(Find(&MenuWrapperScriptable::TryToGetNewIcon)); }

Icon GameWrapper::GetPlayerProfileIconAsync(PlayerProfileId id) {
  return Load(Find(&PlayerProfileWrapperScriptable::TryGetIconAssetReference, id));
}

Icon GameWrapper::GetStageImageAsync(int stage) {
  return Load(Find(&PlayerProfileWrapperScriptable::TryGetStageAssetReference, stage));
}

Icon GameWrapper::GetItemIconAsync(ItemIds itemId, bool unlocked) {
  return Load(Find(&ItemWrapperScriptable::TryGetItemIconAssetReference, itemId, unlocked));
}

Icon GameWrapper::GetItemAbilityImage(ItemIds itemId) {
  return Load(Find(&ItemWrapperScriptable::TryGetAbilityImageAssetRef, itemId));
}

Icon GameWrapper::GetPerkItemIconAsync(PerkItemIds perkItemId, bool unlocked) {
  return Load(Find(&PerkItemWrapperScriptable::TryGetPerkItemIconAssetReference, perkItemId, unlocked));
}

Icon GameWrapper::GetItemStatIconAsync(ItemStatIds statId) {
  return Load(Find(&ItemStatsWrapperScriptable::TryGetItemStatIconReference, statId));
}

Icon GameWrapper::GetFlagIconAsync(Nationalities nationality) {
  return Load(Find(&FlagWrapperScriptable::TryGetFlagIconRef, nationality));
}

Icon GameWrapper::GetRewardbackgroundAsync(Rarities rarity) {
  return Load(Find(&RewardWrapperScriptable::TryGetRewardbackgroundImageRef, rarity));
}

Icon GameWrapper::GetMatchmakingItemIcon(ItemIds itemId, bool blue) {
  return Load(Find(&MatchmakingWrapperScriptable::TryGetMatchmakingItemIconRef, itemId, blue));
}

Icon GameWrapper::GetMatchmakingLoadingIcon() {
  return LoadField(&MatchmakingWrapperScriptable::loadingIcon);
}

Icon GameWrapper::GetScreenLoadingIcon() {
  return LoadField(&LoadingScreenWrapperScriptable::loadingScreenIcon);
}

Icon GameWrapper::GetShardPackIconClosedAsync(ShardPackIds shardPackId) {
  return Load(Find(&ShardPackWrapperScriptable::TryGetShardPackIconRefChestClosed, shardPackId));
}

Icon GameWrapper::GetShardPackIconOpenAsync(ShardPackIds shardPackId) {
  return Load(Find(&ShardPackWrapperScriptable::TryGetShardPackIconRefChestOpen, shardPackId));
}

Icon GameWrapper::GetShardIconAsync(ShardIds shardId) {
  return Load(Find(&ShardWrapperScriptable::TryGetShardIconRef, shardId));
}

Icon GameWrapper::GetDailyQuestIconAsync(ProgressionIds progressionId) {
  return Load(Find(&DailyQuestWrapperScriptable::TryGetDailyQuestIconRef, progressionId));
}

// Only the sign counts: 1 and 5 show the same picture, and 0 has one of its own.
Icon GameWrapper::GetPlacementChangeAsync(int status) {
  if (status > 0) return LoadField(&LeagueWrapperScriptable::placementIncreased);
  if (status < 0) return LoadField(&LeagueWrapperScriptable::placementDecreased);
  return LoadField(&LeagueWrapperScriptable::placementStayedSame);
}

Icon GameWrapper::GetLeagueTrophyChangeAsync(int league) {
  const auto leagues = GetScriptableInstance<LeagueWrapperScriptable>();
  // TrophyOf gives a reference and not a pointer to one, so Find and Load do not fit and the
  // wrapper is checked here. An empty reference is therefore logged.
  return leagues ? LoadAssetFromReference(leagues->TrophyOf(league)) : NoIcon();
}

Icon GameWrapper::GetTrophyRoadRewardIconAsync(int id) {
  // This look-up belongs to a config, not a wrapper. Find serves both, since GameWrapper registers
  // them in one map.
  return Load(Find(&TrophyRoadConfigScriptable::TryGetRewardIconAssetReference, id));
}

Icon GameWrapper::GetIAPIconAsync(IAPIds iapId) {
  return Load(
      FieldOf(Find(&IAPWrapperScriptable::TryGetIapItem, iapId), &IAPWrapperItem::iconAssetReference));
}

Icon GameWrapper::GetAdLoadingIcon() { return LoadField(&AdWrapperScriptable::loadingIcon); }

Icon GameWrapper::GetAdRewardedIcon() { return LoadField(&AdWrapperScriptable::rewardedAdIcon); }

// The order of the tests ranks the contents and must stay that of GetRewardAmount, so that picture
// and number describe the same thing.
Icon GameWrapper::GetRewardSprite(const Shared<RewardConfigScriptable>& reward) {
  if (!reward) return NoIcon();
  // front needs an entry, so HasRandomizedPacks may be true only when randomizedShardPacks is not
  // empty.
  if (reward->HasRandomizedPacks())
    return GetShardPackIconClosedAsync(reward->randomizedShardPacks.front().shardPackId);
  // The first pack stands for them all: three packs show the closed chest of the first, beside an
  // amount of 3.
  if (!reward->shardPacks.empty()) return GetShardPackIconClosedAsync(reward->shardPacks.front());
  if (reward->gems > 0) return GetCurrencyIconAsync(CurrencyIds::Gem);
  // With no packs or gems, 5 stars and 100 coins show the star, and GetRewardAmount gives 5.
  if (reward->stars > 0) return GetPlayerProfileIconAsync(PlayerProfileId::Star);
  if (reward->trophies > 0) return GetPlayerProfileIconAsync(PlayerProfileId::Trophy);
  if (reward->coins > 0) return GetCurrencyIconAsync(CurrencyIds::Coin);
  if (reward->energy > 0) return GetCurrencyIconAsync(CurrencyIds::Energy);
  if (reward->xp > 0) return GetPlayerProfileIconAsync(PlayerProfileId::PlayerExperience);
  // Reached when nothing ranked above is present, as for a reward with only a timed chest; its
  // amount is 0.
  return NoIcon();
}

// The reward is a temporary copy. The overload above is no coroutine and reads it before
// returning, so the task does not depend on it; as a coroutine it could be left with a dangling
// reference.
Icon GameWrapper::GetRewardSprite(RewardIds rewardId) { return GetRewardSprite(GetRewardConfig(rewardId)); }

}  // namespace Pelorix
