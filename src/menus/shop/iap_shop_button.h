#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"
#include "progression/badges/free_pack_config_scriptable.h"

namespace Pelorix {

class Button;
class Image;
class PopupOpener;
class ScalePulse;
class Sprite;
class Text;

// One product of the shop. A free pack counts down to its next claim.
class IAPShopButton : public Component {
 public:
  using FreePackInfo = FreePackConfigScriptable::FreePackInfo;

  struct Offer {
    // The object's name; the title comes from `iapId`.
    std::string name;
    std::string description;
    std::string price;
    std::string rewardAmount;
    IAPIds iapId{};
    Shared<Sprite> backgroundImage;
    std::function<void()> onClickDelegate;
    std::function<void()> onClickFreeDelegate;
    CurrencyIds currencyType = CurrencyIds::None;
    RewardIds packReward{};
    bool enabled = true;
    // Optional: asked at each OnRefreshShopItems.
    std::function<bool()> checkIfEnabled;
  };

  static void Describe(Type<IAPShopButton>& type);

  void Setup(const Offer& offer);
  void AdditionalFreeItemSetup(const FreePackInfo& freePackInfo);
  void RestartFreePackTimer();
  void OnClick();
  void OpenItemInfoPopup();

  // No product is paid for with an ad.
  bool UsesRewardedAd() const { return false; }
  bool RefreshAdState() const { return false; }
  Task<> GetAdLoadingSpriteAsync();
  Task<> GetAdRewardedSpriteAsync();

 private:
  void Enabling() override { RestartFreePackTimer(); }
  void CheckIfEnabled();
  void ShowPrice(const std::string& text, bool withIcon, bool usable);
  Routine FreePackTimer(FreePackInfo freePackInfo);
  Ref<ScalePulse> Pulse() const;
  Task<> GetImageSpriteAsync();
  Task<> GetCurrencySpriteAsync(CurrencyIds currency);

  Ref<Text> _itemName;
  Ref<Text> _itemDescription;
  Ref<Text> _price;
  Ref<Text> _rewardAmount;
  Ref<Image> _image;
  Ref<Image> _currencyIcon;
  Ref<Image> _backgroundImage;
  Ref<Button> _buyButton;
  // Makes the buy button stand out while it costs nothing.
  Ref<SceneObject> _freeLook;
  Ref<SceneObject> _timerArea;
  Ref<Text> _timerText;
  Ref<Button> _infoButton;
  Ref<PopupOpener> _infoButtonPopupOpener;

  IAPIds _iapId{};
  bool _canBeCollectedForFree = false;
  std::optional<FreePackInfo> _freePackInfo;
  RoutineHandle _freePackTimerRoutine;
  std::string _originalPriceText;
  // What the info popup explains.
  ItemIds _itemId = ItemIds::None;
  std::function<void()> onClickDel;
  std::function<void()> onClickFreeDel;
  std::function<bool()> checkIfEnabled;
};

}  // namespace Pelorix
