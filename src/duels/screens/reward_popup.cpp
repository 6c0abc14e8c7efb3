/*
 * Builds the tiles of a reward and later plays its claim. LoadRewards stores the reward and its
 * packs, then adds tile after tile, tagging those whose parts will fly with a ParticleShowerIds
 * value. ClaimRewards goes through kClaimSteps and the chest, finds the tile of each by that tag,
 * and starts the particles at its position. Pack tiles carry no tag, as packs go to the
 * pack-opening popup instead. A load must come before a claim. The popup can be destroyed during a
 * wait, hence the IsDestroyed checks after them.
 */
#include "duels/screens/reward_popup.h"

#include <array>

#include "duels/screens/reward_item.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_layout.h"
#include "framework/audio/audio_manager.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/shardpacks/shard_pack_opening_popup.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {
namespace {

constexpr double kClaimPauseSeconds = 1;
constexpr float kShowerSeconds = 0.5f;
// A maxTrophies of this value switches the cap off.
constexpr int kNoTrophyCap = -1;

// How one part of a reward flies to the currency bar.
struct ClaimStep {
  // Whole-number division, then clamped. For coins, 59 / 60 gives 0 and is raised to 10, 6000
  // gives 100, and 30000 gives 500 and is cut to 350.
  int EmitRate(const RewardConfigScriptable& reward) const {
    return Clamp(reward.*amount / amountPerParticle, lowestRate, highestRate);
  }

  int RewardConfigScriptable::* amount;
  ParticleShowerIds kind;
  int amountPerParticle;
  int lowestRate;
  int highestRate;
  LootSounds sound;
};

using Reward = RewardConfigScriptable;
// Separate from the array because OnRewardedAdClaimAsync plays this step alone.
constexpr ClaimStep kCoinStep{&Reward::coins, ParticleShowerIds::Coins, 60, 10, 350, LootSounds::RewardCoins};
// The order here is the order in which the parts fly. A new currency needs a step here and a tile
// with the same kind in LoadRewards, or nothing flies for it.
constexpr std::array kClaimSteps{
    kCoinStep,
    ClaimStep{&Reward::gems, ParticleShowerIds::Gems, 12, 10, 350, LootSounds::RewardDiamond},
    ClaimStep{&Reward::energy, ParticleShowerIds::Energy, 1, 1, 100, LootSounds::RewardEnergy},
    ClaimStep{&Reward::xp, ParticleShowerIds::Xp, 1, 1, 400, LootSounds::RewardDiamond},
    ClaimStep{&Reward::trophies, ParticleShowerIds::Trophies, 1, 1, 400, LootSounds::RewardFinger},
    ClaimStep{&Reward::stars, ParticleShowerIds::Stars, 1, 1, 400, LootSounds::RewardFinger},
};

// Packs that are opened as one are shown as the first of them.
std::vector<ShardPackIds> PacksToShow(const Reward& reward) {
  // Randomized packs take precedence over the other two cases.
  if (reward.HasRandomizedPacks()) return {reward.randomizedShardPacks.front().shardPackId};
  if (reward.combinePacksIntoOne && !reward.shardPacks.empty()) return {reward.shardPacks.front()};
  return reward.shardPacks;
}

}  // namespace

REGISTER_TYPE(RewardPopup);

void RewardPopup::Describe(Type<RewardPopup>& type) {
  type.Field("_rewardItemPrefab", &RewardPopup::_rewardItemPrefab)
      .Field("_rewardItemParent", &RewardPopup::_rewardItemParent)
      .Optional("_claimButton", &RewardPopup::_claimButton)
      .Field("_useClaimDelay", &RewardPopup::_useClaimDelay)
      .Action("OnClickClaim", &RewardPopup::OnClickClaim)
      .Action("OnClickClaimDoNotDestroy", &RewardPopup::OnClickClaimDoNotDestroy);
}

void RewardPopup::RewardsClosed() {
  // Cleared before the event, so that a listener already sees the presentation as over.
  ShowingRewards = false;
  OnRewardsClosed.Raise();
}

// Each tile is awaited before the next is begun, so their order is fixed however long the icons
// take. Tiles of an earlier load stay unless DestroyVisualRewardItems is called first.
Task<> RewardPopup::LoadRewards(Shared<RewardConfigScriptable> reward,
                                std::vector<OpenedShardPack> openedPacks, std::string from,
                                std::string fromId) {
  ShowingRewards = true;
  _reward = reward;
  _openedShardPacks = std::move(openedPacks);
  _from = std::move(from);
  _fromId = std::move(fromId);

  const auto addCurrency = [this](CurrencyIds id, int amount, ParticleShowerIds kind) {
    return AddAmountTile(GameWrapper::Instance()->GetCurrencyIconAsync(id), amount, kind);
  };
  const auto addFigure = [this](PlayerProfileId id, int amount, ParticleShowerIds kind) {
    return AddAmountTile(GameWrapper::Instance()->GetPlayerProfileIconAsync(id), amount, kind);
  };
  using enum ParticleShowerIds;
  if (reward->coins > 0) co_await addCurrency(CurrencyIds::Coin, reward->coins, Coins);
  if (reward->gems > 0) co_await addCurrency(CurrencyIds::Gem, reward->gems, Gems);
  if (reward->energy > 0) co_await addCurrency(CurrencyIds::Energy, reward->energy, Energy);
  if (reward->xp > 0) co_await addFigure(PlayerProfileId::PlayerExperience, reward->xp, Xp);
  // A negative number of stars gets a tile too, but no particles, since ClaimRewards skips amounts
  // of 0 or less.
  if (reward->stars != 0) co_await addFigure(PlayerProfileId::Star, reward->stars, Stars);
  // Must come before the trophy tile, which would otherwise show the uncapped number.
  ApplyTrophyCap();
  if (reward->trophies > 0) co_await addFigure(PlayerProfileId::Trophy, reward->trophies, Trophies);
  if (reward->grantedChest) co_await AddChestTile();
  co_await AddPackTiles();
}

// Changes the reward itself, so the tile, the claim and the listeners of OnRewardClaimed read the
// same number. With a cap of 1000 and a count of 990, 25 trophies become 10. At or above the cap
// they become 0, and the tile is left out.
void RewardPopup::ApplyTrophyCap() const {
  const int cap = Config<PlayerProfileScriptable>()->maxTrophies;
  if (cap == kNoTrophyCap) return;
  const int room = std::max(0, cap - PlayerProfileManager::Instance()->GetTrophyCount());
  _reward->trophies = std::min(_reward->trophies, room);
}

// The tile is created only once its icon is there, so no empty tile shows while it loads.
Task<> RewardPopup::AddAmountTile(Task<Shared<Sprite>> icon, int amount, ParticleShowerIds kind) {
  const Shared<Sprite> sprite = co_await icon;
  if (IsDestroyed()) co_return;
  const Ref<RewardItem> tile = CreateRewardItem();
  tile->SetBackground(Rarities::Common);
  tile->SetSprite(sprite);
  tile->SetText(ToText(amount));
  tile->particleShowerId = kind;
}

Task<> RewardPopup::AddChestTile() {
  const GrantedChest chest = *_reward->grantedChest;
  const Shared<Sprite> sprite =
      co_await GameWrapper::Instance()->GetShardPackIconClosedAsync(chest.firstPack);
  if (IsDestroyed()) co_return;
  const Ref<RewardItem> tile = CreateRewardItem();
  tile->SetBackground(chest.rarity);
  tile->SetSprite(sprite);
  tile->SetText("");
  tile->particleShowerId = ParticleShowerIds::TimedChest;
}

Task<> RewardPopup::AddPackTiles() {
  std::vector<ShardPackCounter> groups;
  for (const ShardPackIds packId : PacksToShow(*_reward)) {
    const Shared<Sprite> sprite = co_await GameWrapper::Instance()->GetShardPackIconClosedAsync(packId);
    // Groups by picture, not by id: two ids with the same icon give one tile with the count 2 and
    // the rarity of the first. A pack without a config cannot start a group.
    const auto group = std::ranges::find(groups, sprite, &ShardPackCounter::sprite);
    if (group != groups.end()) {
      ++group->count;
    } else if (const auto pack = GameWrapper::Instance()->GetShardpackConfig(packId)) {
      groups.push_back({sprite, 1, pack->rarity});
    }
  }
  // One check is enough, because the loop above works on local values and creates no tiles.
  if (IsDestroyed()) co_return;
  for (const ShardPackCounter& group : groups) {
    const Ref<RewardItem> tile = CreateRewardItem();
    // A Boss tile keeps the background that the prefab came with.
    if (group.rarity != Rarities::Boss) tile->SetBackground(group.rarity);
    tile->SetSprite(group.sprite);
    tile->SetText(ToText(group.count));
  }
}

Ref<RewardItem> RewardPopup::CreateRewardItem() {
  const Ref<SceneObject> tile = Instantiate(_rewardItemPrefab, _rewardItemParent);
  tile->SetActive(true);
  return _visualRewardItems.emplace_back(tile->Get<RewardItem>());
}

Ref<RewardItem> RewardPopup::GetRewardItemWithParticleShower(ParticleShowerIds kind) const {
  // Pack tiles carry None, so without this line a search for None would return one of them.
  if (kind == ParticleShowerIds::None) return {};
  for (const Ref<RewardItem>& tile : _visualRewardItems) {
    if (tile && tile->particleShowerId == kind) return tile;
  }
  return {};
}

void RewardPopup::DestroyVisualRewardItems() {
  // The list is emptied first, so the count is 0 before the first tile is destroyed.
  for (const Ref<RewardItem>& tile : std::exchange(_visualRewardItems, {})) {
    if (tile) tile->Owner().Destroy();
  }
}

Task<> RewardPopup::OnClickClaimAsync(bool destroyAfter) {
  if (!_reward) {
    Log::Error("Cannot claim NULL reward");
    co_return;
  }
  // Switched off before the first pause, so that a second tap cannot start another claim. Nothing
  // in this class switches it on again.
  if (_claimButton) _claimButton->SetInteractable(false);
  co_await ClaimRewards(destroyAfter);
}

// If the popup is destroyed midway, PauseClaim no longer waits and the remaining steps run
// straight through to the cleanup below.
Task<> RewardPopup::ClaimRewards(bool destroy) {
  const Shared<Reward> reward = _reward;
  // A claim that follows its load within the frame needs the tiles in their places.
  UiLayout::Flush();
  for (const ClaimStep& step : kClaimSteps) {
    if ((*reward).*step.amount <= 0) continue;
    ShowParticles(step.kind, step.EmitRate(*reward), step.sound);
    co_await PauseClaim();
  }
  if (reward->grantedChest) {
    ShowChestParticle(reward->grantedChest->rarity);
    co_await PauseClaim();
  }

  if (IsDestroyed()) {
    // The parts that never flew would otherwise be missing from the currency bar.
    CurrencyManager::Instance()->DequeueAllVisuals();
    RewardsClosed();
  } else if (_openedShardPacks.empty()) {
    RewardsClosed();
  } else {
    OpenShardPackPopup();
  }
  // Raised in all three outcomes. Without packs it follows OnRewardsClosed; with packs, the
  // attempt to open their popup has already been made.
  OnRewardClaimed.Raise(reward->id, reward, _from, _fromId);
  if (destroy) Destroy();
}

Task<> RewardPopup::PauseClaim() const {
  if (_useClaimDelay && !IsDestroyed()) co_await RealSeconds(kClaimPauseSeconds);
}

// Pauses whatever _useClaimDelay says. It raises no events and does not end the presentation, so a
// full claim is still needed for that.
Task<> RewardPopup::OnRewardedAdClaimAsync() {
  if (_reward->coins <= 0) co_return;
  ShowParticles(kCoinStep.kind, kCoinStep.EmitRate(*_reward), kCoinStep.sound);
  co_await RealSeconds(kClaimPauseSeconds);
}

void RewardPopup::ShowParticles(ParticleShowerIds kind, int emitRate, LootSounds sound) const {
  const Ref<RewardItem> tile = GetRewardItemWithParticleShower(kind);
  // Without a tile there is no place to fly from, so the sound is left out too.
  if (!tile) return;
  tile->ShowClaimed();
  CurrencyManager::Instance()->ShowCurrencyParticles(kind, tile->Owner().Position(), emitRate,
                                                     kShowerSeconds);
  AudioManager::Instance()->PlayLootSFX(sound);
}

void RewardPopup::ShowChestParticle(Rarities rarity) const {
  const Ref<RewardItem> tile = GetRewardItemWithParticleShower(ParticleShowerIds::TimedChest);
  if (!tile) return;
  tile->ShowClaimed();
  TimedChestManager::Instance()->ShowChestParticleToPendingSlot(tile->Owner().Position(), rarity);
}

void RewardPopup::OpenShardPackPopup() {
  const Ref<PopupOpener> opener = Owner().Get<PopupOpener>();
  const Ref<Popup> popup = opener ? opener->OpenPopup() : nullptr;
  if (!popup) {
    Log::Error("Couldn't open ShardPackOpening popup");
    // With no popup to end the presentation later, it has to end here, or ShowingRewards would
    // stay true.
    return RewardsClosed();
  }
  popup->Owner().Get<ShardPackOpeningPopup>()->GiveShardPacks(_openedShardPacks, false);
  AudioManager::Instance()->PlayLootSFX(LootSounds::ChestAppear);
  OnShardPackOpened.Raise();
}

void RewardPopup::Destroy() {
  // The popup may already have been closed during the claim's pauses.
  if (IsDestroyed()) return;
  if (const Ref<Popup> popup = Owner().Get<Popup>()) popup->Destroy();
}

}  // namespace Pelorix
