#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class Button;
class RewardConfigScriptable;
class RewardItem;
class Sprite;
enum class LootSounds : int;

// Shows a reward that has already been granted, a tile for each part of it. Claiming grants nothing: it flies
// the parts to the currency bar and hands the opened packs on. It shares its object with a Popup, and with a
// PopupOpener for the pack-opening popup.
class RewardPopup : public Component {
 public:
  // From the start of a load until RewardsClosed.
  static inline bool ShowingRewards = false;
  // Id, reward, from, fromId.
  static inline Event<RewardIds, Shared<RewardConfigScriptable>, std::string, std::string> OnRewardClaimed;
  static inline Event<> OnShardPackOpened;
  static inline Event<> OnRewardsClosed;

  static void Describe(Type<RewardPopup>& type);

  // Ends the presentation. A claim leads to this once, by way of the pack-opening popup if there are packs.
  static void RewardsClosed();

  // `reward` is the very copy that was granted. This works on a popup that is still queued, too.
  Task<> LoadRewards(Shared<RewardConfigScriptable> reward, std::vector<OpenedShardPack> openedPacks,
                     std::string from = "debug", std::string fromId = "debug");

  void OnClickClaim() { OnClickClaimAsync(true); }
  void OnClickClaimDoNotDestroy() { OnClickClaimAsync(false); }
  Task<> OnClickClaimAsync(bool destroyAfter);
  Task<> ClaimRewards(bool destroy);
  // Only the coins.
  Task<> OnRewardedAdClaimAsync();
  void OpenShardPackPopup();
  void Destroy();

  Ref<RewardItem> CreateRewardItem();
  Ref<RewardItem> GetRewardItemWithParticleShower(ParticleShowerIds kind) const;
  void DestroyVisualRewardItems();
  int VisualRewardItemCount() const { return static_cast<int>(_visualRewardItems.size()); }

  // Whether a claim pauses after each part.
  bool UseClaimDelay() const { return _useClaimDelay; }
  void SetUseClaimDelay(bool useClaimDelay) { _useClaimDelay = useClaimDelay; }

 private:
  // Packs that look alike share a tile.
  struct ShardPackCounter {
    Shared<Sprite> sprite;
    int count;
    Rarities rarity;
  };

  Task<> AddAmountTile(Task<Shared<Sprite>> icon, int amount, ParticleShowerIds kind);
  Task<> AddChestTile();
  Task<> AddPackTiles();
  void ApplyTrophyCap() const;
  Task<> PauseClaim() const;
  void ShowParticles(ParticleShowerIds kind, int emitRate, LootSounds sound) const;
  void ShowChestParticle(Rarities rarity) const;

  Template _rewardItemPrefab;
  Ref<SceneObject> _rewardItemParent;
  Ref<Button> _claimButton;
  Shared<RewardConfigScriptable> _reward;
  std::string _from = "debug";
  std::string _fromId = "debug";
  std::vector<OpenedShardPack> _openedShardPacks;
  std::vector<Ref<RewardItem>> _visualRewardItems;
  bool _useClaimDelay = true;
};

}  // namespace Pelorix
