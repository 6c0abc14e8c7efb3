#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;
class UIFollower;

// The label over a locked bridge: the level that it asks for or, once that is reached, what is left to pay.
class UIBridgeInfo : public Component {
 public:
  static void Describe(Type<UIBridgeInfo>& type);

  void Setup(int levelRequirement, int price, int pricePaid, bool isBridgeOpen);
  void SetTarget(const Ref<SceneObject>& target);
  // It hides while it would lie under one of these.
  void KeepClearOf(const std::vector<Ref<SceneObject>>& covers);
  void SetPricePaid(int pricePaid);
  // Counts a payment up over `duration` seconds, and hides the label if that settles the price.
  void Pay(int amount, float duration);
  void Hide();
  float GetRatio() const;

 private:
  void Enabling() override;
  void RefreshLocks();

  Ref<UIFollower> _uiFollower;
  Ref<SceneObject> _paymentLock;
  Ref<SceneObject> _levelLock;
  Ref<Text> _levelLockText;
  Ref<Text> _priceLabel;
  Ref<Image> _fillBarImage;
  bool _hideIfBridgeUnlocked = true;

  int _levelRequirement = 0;
  int _price = 100;
  int _pricePaid = 0;
};

}  // namespace Pelorix
