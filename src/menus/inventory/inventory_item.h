#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Button;
class Image;
class ItemConfigScriptable;
class ParticleEmitter;
class SimpleFillBar;
class Sprite;
class Text;

// The card of a rod, lure or power-up: in a page's grid, or as its large view of the selected item. Every
// part is optional.
class InventoryItem final : public Component {
 public:
  using SelectedCallback = std::function<void(Shared<ItemConfigScriptable>)>;

  static inline Event<Ref<InventoryItem>> OnItemEquipClicked;

  static void Describe(Type<InventoryItem>& type);

  // Only the pictures arrive later.
  void SetupItem(const Shared<ItemConfigScriptable>& itemConfig);
  // None, with an error, until it is set up.
  ItemIds GetItemId() const;
  void SetSelectedCallback(SelectedCallback callback) { _itemSelectedCallback = std::move(callback); }

  void ItemSelected();
  void OnEquipClicked() { OnItemEquipClicked.Raise(this); }
  void OnBuyMoreClicked();

  void ToggleEquippedIndicator(bool value);
  void ToggleSelectionHighlight(bool value);
  void ToggleBadge(bool visible);
  void ChangeBackground(const Shared<Sprite>& sprite);
  void SetLockedObjectsVisible(bool visible);

  // The celebration of an upgrade. Whoever runs it calls StopUpgradeAnimation afterwards, or to cut it short.
  Routine UpgradeAnimation();
  void StopUpgradeAnimation();

 private:
  void FirstFrame() override;
  void ShowRarityBackground();
  void ShowLocked();
  void ShowUnlocked(int level);
  void ShowPicture(bool unlocked);
  void ShowUnlockInfo(bool locked);
  void ShowProgress(int level);
  Routine PulseLevelText();
  void ScaleTo(const Ref<SceneObject>& object, float scale, float seconds);

  Ref<Image> _itemIcon;
  bool _changeIconColor = false;
  Color _itemIconColorUnlocked = kWhite;
  Color _itemIconColorLocked = kBlack;
  Ref<Text> _nameText;
  Ref<Text> _rarityText;

  Ref<Image> _backgroundImage;
  bool _staticBackground = false;
  bool _useOneLockedBackground = true;
  Shared<Sprite> _backgroundLocked;
  Shared<Sprite> _backgroundCommon;
  Shared<Sprite> _backgroundRare;
  Shared<Sprite> _backgroundEpic;
  Shared<Sprite> _backgroundLegendary;

  // One of these three stands behind the level.
  Ref<Image> _levelBG;
  Ref<Image> _newBG;
  Ref<Image> _levelBGLocked;
  Ref<Text> _levelText;

  Ref<SceneObject> _locked;
  std::vector<Ref<SceneObject>> _lockedHiddenObjects;
  // Where on the trophy road a locked item waits.
  bool _useUnlockInfo = false;
  Ref<SceneObject> _unlockInfo;
  Ref<Text> _unlockInfoTrophyCount;
  Ref<Image> _unlockInfoTrophyIcon;

  bool _useFillBar = false;
  Ref<SimpleFillBar> _fillBar;
  bool _showShardCount = false;
  Ref<Text> _shardCountText;
  bool _useBuyMoreView = false;
  Ref<SceneObject> _buyMoreView;
  Ref<Text> _buyMoreViewShardCountText;

  Ref<SceneObject> _upgradeAvailableIndicator;
  // The upgrade mark stands where the level and the lock do, and takes their place.
  bool _upgradeOverlapsWithLevelInfo = false;
  Ref<Text> _upgradeIndicatorLevelText;
  Ref<Image> _badge;

  Ref<Image> _selectionHighlight;
  Ref<Image> _equippedBackground;
  Ref<Image> _equippedIndicator;
  Ref<Button> _equipButton;
  Ref<Text> _equipText;

  Ref<SceneObject> _rayTransform;
  Ref<ParticleEmitter> _sparkleEffect;
  float _levelTextScale = 1;

  SelectedCallback _itemSelectedCallback;
  Shared<ItemConfigScriptable> _itemConfig;
};

}  // namespace Pelorix
