#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/scene/template.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class Animator;
class Image;
class ItemConfigScriptable;
class RewardItem;
class RewardedAdButton;
class Sprite;
class Text;

// Opens packs whose shards the player already has: a card for each tap, then all of them side by side.
class ShardPackOpeningPopup : public Component {
 public:
  static void Describe(Type<ShardPackOpeningPopup>& type);

  // A popup that is still queued begins when it is shown. `skillPacksOnly` goes straight to the recap.
  void GiveShardPacks(std::vector<OpenedShardPack> packs, bool skillPacksOnly);
  void OnClickPopup();
  void OnClickOkButton();

 private:
  void Enabling() override;

  void SetTitle();
  void AsyncOpenShardPacks();
  Task<> OpenShardPacks();
  Task<> OpenOnePack(OpenedShardPack pack);
  Task<> OpenSkillPack(OpenedShardPack pack);
  Task<> WaitForTap();

  void ShowChestView(const Shared<Sprite>& sprite);
  void HideChestView();
  void ShowCardsLeft(size_t count);
  void ShowShardView(const std::string& name, const Shared<Sprite>& shardSprite, int shardCount,
                     const Shared<Sprite>& shardBackground, bool newlyUnlocked);
  void HideShardView();
  void Celebrate(const ItemConfigScriptable& item);
  void PlayFanfare() const;
  void PlayStage(std::string state);
  const Shared<Sprite>& BackgroundOf(Rarities rarity) const;

  Task<> PopulateRecapView(std::vector<OpenedShardPack> openedPacks);
  Task<> SetupRecapReward(Shared<ItemConfigScriptable> itemConfig, int shardsGiven, bool newlyUnlocked);
  void ResetRewardItems();

  Ref<Text> _title;
  bool _useStaticTitle = false;
  std::string _staticTitle;
  Ref<SceneObject> _shardRecapView;
  Ref<SceneObject> _chestContainer;
  Ref<Image> _chestImage;
  Ref<Image> _shardImage;
  Ref<Image> _shardBackgroundImage;
  Ref<Text> _shardNameText;
  Ref<Text> _shardCountText;
  Template _rewardItemPrefab;
  Ref<SceneObject> _rewardItemParent;
  Shared<Sprite> _shardBackgroundCommon;
  Shared<Sprite> _shardBackgroundRare;
  Shared<Sprite> _shardBackgroundEpic;
  Shared<Sprite> _shardBackgroundLegendary;
  // An extra card that an ad would pay for. It stays hidden.
  Ref<SceneObject> _mysteryCard;
  Ref<RewardedAdButton> _mysteryCardAdButton;
  Ref<SceneObject> _mysteryCardRevealFX;
  // The show around the cards. It has the states Closed and Recap, and one named after each rarity.
  Ref<Animator> _stage;
  Ref<Text> _itemNameText;
  Ref<Text> _rarityText;
  // Its parent is the badge that holds it.
  Ref<Text> _cardsLeftText;

  std::vector<OpenedShardPack> _shardPacks;
  std::vector<Ref<RewardItem>> _rewardItems;
  std::string _stageState;
  bool _skillPacksOnly = false;
  bool _openingBegun = false;
  bool _tapped = false;
  bool _recapViewActive = false;
};

}  // namespace Pelorix
