#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// The base of a popup that sells something for gems, and counts down to when it changes.
class GemOffer : public Component {
 public:
  static void Describe(Type<GemOffer>& type);
  static void OpenGemShop();
  // "1 min 5 sec", or "42 sec".
  static std::string CountdownText(double seconds);

  void GoToShop();
  void Cancel();

 protected:
  // Shows the price with the button that buys, or else the one that leads to more gems.
  void ShowOffer(int gemCost);
  void HideOffer() const;
  // False, taking nothing, when the player has too few.
  bool TakeGems() const;

  Ref<SceneObject> _buyGemsButton;

 private:
  void SetPriceVisible(bool visible) const;
  bool CanPay() const;

  Ref<Text> _gemCostText;
  Ref<SceneObject> _gemIcon;
  Ref<SceneObject> _goToShopButton;
  int _gemCost = 0;
};

}  // namespace Pelorix
