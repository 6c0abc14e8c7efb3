#pragma once

#include "fishing/rod/lure_base.h"

namespace Pelorix {

// The player's lure. Landing in water starts the wait for a bite.
class Lure : public LureBase {
 public:
  static inline Event<> OnLureGroundCollision;
  static inline Event<> OnLureWaterCollision;

  // False once the rod has let go of it: it then starts nothing, wherever it lands.
  bool IsOnTheLine() const;

 private:
  void Enabling() override;
  void LandedInWater() override;
  void LandedOnGround() override;
  void ReleaseCamera(float seconds);

  void OnCastingLure() { Owner().Destroy(); }
  void OnFishCatched();
  void OnFishingEnded();
  void OnTutorialSweetSpotEnter() { _paused = false; }
  void OnTutorialSweetSpotExit() { _paused = true; }
};

}  // namespace Pelorix
