#pragma once

#include "progression/metapopups/gem_offer.h"

namespace Pelorix {

class Image;

// Shows the energy and the time to its next point, and fills it up for gems.
class EnergyPopup : public GemOffer {
 public:
  static void Describe(Type<EnergyPopup>& type);
  static int GemCostOf(int missingEnergy);

  void PurchaseEnergy();

 private:
  void Enabling() override { Start(Countdown()); }
  Routine Countdown();
  void SetGemCost();
  void SetFillBarFill() const;

  Ref<Text> _energyAmountText;
  Ref<Text> _remainingTimeText;
  Ref<Text> _remainingTimeTimerText;
  Ref<Text> _energyIsFullText;
  Ref<Text> _fillEnergyText;
  Ref<Image> _fillBar;
  int _missingEnergy = 0;
};

}  // namespace Pelorix
