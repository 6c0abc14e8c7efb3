/*
 * Plays the opening of shard packs as one long coroutine that the player's taps drive. Packs
 * arrive through `GiveShardPacks`, and the opening starts there or in `Enabling`, whichever first
 * finds the popup active with packs to open. Each normal pack shows its chest, then one card for
 * each tap; skill packs go straight to a recap. Taps and the coroutine meet in `_tapped`, while
 * `_recapViewActive` decides whether a tap or the OK button counts. Since the popup can be
 * destroyed during any wait, the code checks for that before it touches the scene again.
 */
#include "progression/shardpacks/shard_pack_opening_popup.h"

#include "duels/screens/reward_item.h"
#include "duels/screens/reward_popup.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/ads/rewarded_ad_button.h"
#include "menus/inventory/optional_parts.h"
#include "progression/shardpacks/shard_wrapper_scriptable.h"

namespace Pelorix {
namespace {

constexpr double kSecondsBetweenRecapTiles = 0.08;
constexpr float kPackSinkSeconds = 0.18f;

std::string ShardNameOf(ItemTypes type) { return Config<ShardWrapperScriptable>()->GetShardName(type); }

// Items without a config or a type are passed over, so the title takes its name from the first
// item that has both. `None` means that no pack held one.
ItemTypes FirstItemType(const std::vector<OpenedShardPack>& packs) {
  for (const OpenedShardPack& pack : packs) {
    for (const auto& [itemId, count] : pack.containedItems) {
      const auto item = GameWrapper::Instance()->GetItemConfig(itemId);
      if (item && item->itemType != ItemTypes::None) return item->itemType;
    }
  }
  return ItemTypes::None;
}

bool WasUnlockedBy(const OpenedShardPack& pack, ItemIds itemId) {
  return std::ranges::find(pack.newlyUnlockedItems, itemId) != pack.newlyUnlockedItems.end();
}

// An image without a sprite is switched off, and comes back on with the next sprite it gets.
void ShowSprite(Image& image, const Shared<Sprite>& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

REGISTER_TYPE(ShardPackOpeningPopup);

void ShardPackOpeningPopup::Describe(Type<ShardPackOpeningPopup>& type) {
  using Self = ShardPackOpeningPopup;
  // The fields bound with `Optional` are the ones that the code tests for null or hands to
  // `ShowPart`.
  type.Field("_title", &Self::_title)
      .Field("_useStaticTitle", &Self::_useStaticTitle)
      .Field("_staticTitle", &Self::_staticTitle)
      .Field("_shardRecapView", &Self::_shardRecapView)
      .Field("_chestContainer", &Self::_chestContainer)
      .Field("_chestImage", &Self::_chestImage)
      .Field("_shardImage", &Self::_shardImage)
      .Field("_shardBackgroundImage", &Self::_shardBackgroundImage)
      .Optional("_shardNameText", &Self::_shardNameText)
      .Field("_shardCountText", &Self::_shardCountText)
      .Field("_rewardItemPrefab", &Self::_rewardItemPrefab)
      .Field("_rewardItemParent", &Self::_rewardItemParent)
      .Field("_shardBackgroundCommon", &Self::_shardBackgroundCommon)
      .Field("_shardBackgroundRare", &Self::_shardBackgroundRare)
      .Field("_shardBackgroundEpic", &Self::_shardBackgroundEpic)
      .Field("_shardBackgroundLegendary", &Self::_shardBackgroundLegendary)
      .Optional("_mysteryCard", &Self::_mysteryCard)
      .Optional("_mysteryCardAdButton", &Self::_mysteryCardAdButton)
      .Optional("_mysteryCardRevealFX", &Self::_mysteryCardRevealFX)
      .Field("_stage", &Self::_stage)
      .Field("_itemNameText", &Self::_itemNameText)
      .Field("_rarityText", &Self::_rarityText)
      .Field("_cardsLeftText", &Self::_cardsLeftText)
      .Action("PlayFanfare", &Self::PlayFanfare)
      .Action("OnClickPopup", &Self::OnClickPopup)
      .Action("OnClickOkButton", &Self::OnClickOkButton);
}

void ShardPackOpeningPopup::Enabling() {
  ShowPart(_mysteryCard, false);
  ShowPart(_mysteryCardAdButton, false);
  ShowPart(_mysteryCardRevealFX, false);
  // Comes before the replay below, because the opening may set `_stageState`. When the popup is
  // merely shown again, this does nothing and the replay restores the stage.
  if (!_shardPacks.empty()) AsyncOpenShardPacks();
  // Being hidden under another popup has put the stage back to its first state.
  if (!_stageState.empty()) _stage->Play(_stageState);
}

void ShardPackOpeningPopup::GiveShardPacks(std::vector<OpenedShardPack> packs, bool skillPacksOnly) {
  _shardPacks = std::move(packs);
  _skillPacksOnly = skillPacksOnly;
  SetTitle();
  if (Owner().IsActiveInHierarchy()) AsyncOpenShardPacks();
}

void ShardPackOpeningPopup::OnClickPopup() {
  if (!_recapViewActive) _tapped = true;
}

void ShardPackOpeningPopup::OnClickOkButton() {
  // Clearing the flag here makes a second press do nothing, so the rewards are reported closed
  // just once. A press before the recap is ignored too.
  if (!std::exchange(_recapViewActive, false)) return;
  RewardPopup::RewardsClosed();
  Owner().Get<Popup>()->Destroy();
}

void ShardPackOpeningPopup::SetTitle() {
  _title->SetText(_useStaticTitle ? Localize(_staticTitle)
                                  : fmt::format("{} {}s!", Localize("loc_youhavenew"),
                                                ShardNameOf(FirstItemType(_shardPacks))));
}

void ShardPackOpeningPopup::AsyncOpenShardPacks() {
  // The flag is never lowered, so a popup runs a single opening however often it is enabled.
  if (!std::exchange(_openingBegun, true)) OpenShardPacks();
}

Task<> ShardPackOpeningPopup::OpenShardPacks() {
  // Loops over a copy, because `GiveShardPacks` can replace `_shardPacks` while a card waits for
  // its tap.
  for (const OpenedShardPack& pack : std::vector(_shardPacks)) {
    HideChestView();
    HideShardView();
    _shardRecapView->SetActive(false);
    ResetRewardItems();
    if (pack.containedItems.empty()) {
      Log::Error("Got empty shardpack. Skipping opening animation");
      continue;
    }
    co_await (_skillPacksOnly ? OpenSkillPack(pack) : OpenOnePack(pack));
  }
  // Reached even if each pack was empty. The recap then has no tiles, but its button can still
  // close the popup.
  co_await PopulateRecapView(_shardPacks);
}

// The pack is taken by value so that it lives in the coroutine frame, and the references into it
// hold through every wait. Two items need three taps: the first two show a card each, and the
// third clears the last card away.
Task<> ShardPackOpeningPopup::OpenOnePack(OpenedShardPack pack) {
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  const Shared<Sprite> closedChest = co_await registry->GetShardPackIconClosedAsync(pack.packId);
  const Shared<Sprite> openChest = co_await registry->GetShardPackIconOpenAsync(pack.packId);
  // Counts the different items, not their shards. With two items the badge reads 2, then 1, and is
  // hidden at 0.
  size_t cardsLeft = pack.containedItems.size();
  ShowChestView(closedChest);
  ShowCardsLeft(cardsLeft);
  PlayStage("Closed");

  for (const auto& [itemId, count] : pack.containedItems) {
    const Shared<ItemConfigScriptable> item = registry->GetItemConfig(itemId);
    // Loaded before the wait, so that the tap brings up the card without a delay.
    const Shared<Sprite> icon = co_await registry->GetShardIconAsync(item->shardId);
    co_await WaitForTap();
    // True for the first card alone, as the count has not been lowered yet.
    if (cardsLeft == pack.containedItems.size()) AudioManager::Instance()->PlayLootSFX(LootSounds::ChestOpen);
    ShowShardView(ShardNameOf(item->itemType), icon, count, BackgroundOf(item->rarity),
                  WasUnlockedBy(pack, itemId));
    ShowChestView(openChest);
    ShowCardsLeft(--cardsLeft);
    Celebrate(*item);
  }
  co_await WaitForTap();
  HideShardView();
  HideChestView();
}

Task<> ShardPackOpeningPopup::OpenSkillPack(OpenedShardPack pack) {
  co_await PopulateRecapView({pack});
  // The recap takes no taps, so only its button leads on from here.
  co_await WaitForTap();
}

// Drops any tap made before the wait began, such as one during an icon load. If the popup is gone,
// the exception unwinds the whole opening, so callers need no check of their own after this call.
Task<> ShardPackOpeningPopup::WaitForTap() {
  _tapped = false;
  co_await Until([this] { return _tapped || IsDestroyed(); });
  if (IsDestroyed()) throw TaskCancelled();
}

void ShardPackOpeningPopup::ShowChestView(const Shared<Sprite>& sprite) {
  ShowSprite(*_chestImage, sprite);
  _chestContainer->SetActive(true);
}

void ShardPackOpeningPopup::HideChestView() { _chestContainer->SetActive(false); }

void ShardPackOpeningPopup::ShowCardsLeft(size_t count) {
  _cardsLeftText->SetText(std::to_string(count));
  _cardsLeftText->Owner().Parent()->SetActive(count > 0);
}

void ShardPackOpeningPopup::ShowShardView(const std::string& name, const Shared<Sprite>& shardSprite,
                                          int shardCount, const Shared<Sprite>& shardBackground,
                                          bool newlyUnlocked) {
  ShowSprite(*_shardImage, shardSprite);
  ShowSprite(*_shardBackgroundImage, shardBackground);
  // A newly unlocked item shows the unlocked text in place of its count, so 5 shards read "x5"
  // only for an item that was not unlocked by this pack.
  _shardCountText->SetText(newlyUnlocked ? Localize("loc_unlocked") : fmt::format("x{}", shardCount));
  if (_shardNameText) _shardNameText->SetText(name);
  _shardBackgroundImage->Owner().SetActive(true);
}

void ShardPackOpeningPopup::HideShardView() { _shardBackgroundImage->Owner().SetActive(false); }

void ShardPackOpeningPopup::Celebrate(const ItemConfigScriptable& item) {
  _itemNameText->SetText(GameWrapper::Instance()->GetItemName(item.itemId));
  _rarityText->SetText(item.GetRarityText());
  // The state's name is the rarity's name. Boss borrows the Common state, just as `BackgroundOf`
  // gives it the common background.
  PlayStage(EnumName(item.rarity == Rarities::Boss ? Rarities::Common : item.rarity));
  AudioManager::Instance()->PlayLootSFX(LootSounds::RewardPlayerCard);
}

void ShardPackOpeningPopup::PlayFanfare() const {
  AudioManager::Instance()->PlayLootSFX(LootSounds::MysteryCardReveal);
}

void ShardPackOpeningPopup::PlayStage(std::string state) {
  // The pack sinks to make room for its first card. Every other change is a cut.
  _stage->CrossFade(state, _stageState == "Closed" ? kPackSinkSeconds : 0);
  // Must follow the cross-fade, which still needs the old state to choose its length and the new
  // name before it is moved away.
  _stageState = std::move(state);
}

const Shared<Sprite>& ShardPackOpeningPopup::BackgroundOf(Rarities rarity) const {
  switch (rarity) {
    case Rarities::Rare:
      return _shardBackgroundRare;
    case Rarities::Epic:
      return _shardBackgroundEpic;
    case Rarities::Legendary:
      return _shardBackgroundLegendary;
    default:
      return _shardBackgroundCommon;
  }
}

// Adds one tile for each item of each pack, in order. The same item in two packs gets two tiles.
Task<> ShardPackOpeningPopup::PopulateRecapView(std::vector<OpenedShardPack> openedPacks) {
  // Set before the first wait, so that OK works while tiles are still arriving. That is why the
  // loop checks for a destroyed popup each time round.
  _recapViewActive = true;
  _shardRecapView->SetActive(true);
  PlayStage("Recap");
  for (const OpenedShardPack& pack : openedPacks) {
    for (const auto& [itemId, count] : pack.containedItems) {
      if (IsDestroyed()) co_return;
      co_await SetupRecapReward(GameWrapper::Instance()->GetItemConfig(itemId), count,
                                WasUnlockedBy(pack, itemId));
      co_await RealSeconds(kSecondsBetweenRecapTiles);
    }
  }
}

Task<> ShardPackOpeningPopup::SetupRecapReward(Shared<ItemConfigScriptable> itemConfig, int shardsGiven,
                                               bool newlyUnlocked) {
  // The wait comes before the tile is made, so a popup closed meanwhile gets no new tile.
  const Shared<Sprite> icon = co_await GameWrapper::Instance()->GetShardIconAsync(itemConfig->shardId);
  if (IsDestroyed()) co_return;
  const Ref<RewardItem> tile = Instantiate(_rewardItemPrefab, _rewardItemParent)->Get<RewardItem>();
  tile->Owner().SetActive(true);
  // Remembered so that `ResetRewardItems` can remove it before the next pack.
  _rewardItems.push_back(tile);
  // A Boss tile keeps the background that the template came with.
  if (itemConfig->rarity != Rarities::Boss) tile->SetBackground(itemConfig->rarity);
  tile->SetSprite(icon);
  tile->SetName(ShardNameOf(itemConfig->itemType));

  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  if (newlyUnlocked) {
    tile->SetText("Unlocked");
  } else if (itemConfig->itemType == ItemTypes::MainItem || itemConfig->itemType == ItemTypes::LureItem) {
    // Compares all shards the player owns with the upgrade cost, not the amount just given: with
    // 12 owned, a cost of 20 and 5 given, the bar gets 12 and 20.
    tile->SetupFillBar(inventory->GetShardCount(itemConfig->shardId),
                       inventory->GetUpgradeCostShards(itemConfig->itemId));
  } else {
    tile->SetText(ToText(shardsGiven));
  }
}

void ShardPackOpeningPopup::ResetRewardItems() {
  // The list is emptied as it is taken, so a second call finds no tiles to destroy.
  for (const Ref<RewardItem>& tile : std::exchange(_rewardItems, {})) tile->Owner().Destroy();
}

}  // namespace Pelorix
