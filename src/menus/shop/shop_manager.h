#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class Popup;
class PopupOpener;
class Purchase;
class RewardConfigScriptable;

// Grants what has been bought, in the moment in which it is paid for, and then shows how the purchase went. A
// scene with a shop needs exactly one, outside any popup: two grant twice, and a hidden one grants nothing.
class ShopManager : public Component {
 public:
  static void Describe(Type<ShopManager>& type);

 private:
  // A reward that the player already has.
  struct Delivery {
    Shared<RewardConfigScriptable> reward;
    std::vector<OpenedShardPack> openedPacks;
  };

  void Enabling() override;
  void Disabling() override;
  void OnStartPurchase();
  void OnPurchaseSuccess(const Shared<Purchase>& purchase, const std::string& from,
                         const std::string& fromId);
  void OnPurchaseFailed(const Shared<Purchase>& purchase, const std::string& error,
                        const std::string& errorCode, const std::string& from, const std::string& fromId);
  Routine RemovePopupWaiting(float waitSeconds);
  Routine ShowRewardPopup(Delivery delivery);
  Routine ShowFailPopup(std::string error);
  static Task<> OpenRewardPopup(Ref<PopupOpener> opener, Delivery delivery);
  static void OpenPurchaseFailedPopup(const Ref<Popup>& popup, const std::string& error);

  Ref<PopupOpener> _iapRewardPopupOpener;
  Ref<PopupOpener> _iapSuccessPopupOpener;
  Ref<PopupOpener> _iapFailedPopupOpener;
  Ref<PopupOpener> _iapWaitingPopupOpener;
  Ref<Popup> _popupWaiting;
  // In real seconds.
  float _waitingTime = 2;
  // Whether the reward is shown only once the success popup has been answered.
  bool _waitForPreviousPopupClose = false;
};

}  // namespace Pelorix
