#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Button;
class CanvasGroup;
class Image;
class ItemConfigScriptable;
class Sprite;
class Text;
class UiRect;

// A button that shows the item in one equipment slot, and looks on or off. A power-up's button follows its
// slot's switch by itself; any other is told by its owner. Each optional part comes with its switch.
class InventoryItemToggleButton : public Component {
 public:
  static inline Event<Ref<InventoryItemToggleButton>> OnClicked;

  static void Describe(Type<InventoryItemToggleButton>& type);

  // An unknown item changes nothing.
  void SetupItem(ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot);
  void Refresh();
  // The on or off look, not the component's own switch. It takes a canvas group.
  void SetEnabled(bool enabled);
  void SetInteractable(bool interactable);
  void SetInfoText(const std::string& text, const Color& color);
  void ChangeBackground(const Shared<Sprite>& sprite);
  void OnClick() { OnClicked.Raise(this); }

  bool Enabled() const { return _isOn; }
  ItemTypes ItemType() const { return _itemType; }
  ItemIds ItemId() const { return _itemId; }
  ItemEquipSlot ItemSlot() const { return _itemSlot; }
  // Empty until it is set up.
  const Shared<ItemConfigScriptable>& GetItem() const { return _itemConfig; }

 private:
  void Enabling() override;
  void ShowRarity();
  void OnShardCountChanged(ShardIds shard, int change, int oldCount, int newCount);
  void OnEquippedSkillItemStateUpdated(ItemTypes itemType, ItemIds itemId, ItemEquipSlot slot);

  Ref<Button> _button;
  Ref<Image> _itemIcon;
  bool _showItemLevel = false;
  Ref<SceneObject> _itemLevel;
  Ref<Text> _itemLevelText;
  bool _showItemName = false;
  Ref<Text> _itemNameText;
  bool _showItemNameBackground = false;
  Ref<SceneObject> _itemNameBackground;
  bool _showInfoText = false;
  Ref<Text> _infoText;

  bool _showShardCount = false;
  bool _hideShardCountOnZeroShards = false;
  bool _disableButtonOnZeroShards = false;
  bool _allowBuyMoreOnZeroShards = false;
  bool _refreshOnShardChange = false;
  Ref<SceneObject> _shardCount;
  Ref<Text> _shardCountText;
  Ref<SceneObject> _shardBuyMoreIcon;

  Ref<Image> _backgroundImage;
  bool _staticBackground = false;
  Shared<Sprite> _backgroundCommon;
  Shared<Sprite> _backgroundRare;
  Shared<Sprite> _backgroundEpic;
  Shared<Sprite> _backgroundLegendary;

  // The ways of looking on or off.
  Ref<CanvasGroup> _canvasGroup;
  bool _changeAlpha = false;
  float _alphaEnabled = 1;
  float _alphaDisabled = 0.5f;
  bool _useHighlight = false;
  Ref<Image> _selectionHighlight;
  bool _changeHeight = false;
  Ref<UiRect> _changeHeightObject;
  Vec2 _heightEnabled{0};
  Vec2 _heightDisabled{0};
  bool _changeImage = false;
  Ref<Image> _changeImageObject;
  Shared<Sprite> _spriteEnabled;
  Shared<Sprite> _spriteDisabled;

  bool _isOn = false;
  ItemTypes _itemType{};
  ItemIds _itemId{};
  ItemEquipSlot _itemSlot{};
  Shared<ItemConfigScriptable> _itemConfig;
};

}  // namespace Pelorix
