#pragma once

#include "engine/core/event.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "fishing/islands/coin_tally.h"

namespace Pelorix {

class Animator;
class Text;

// Buys the bag's fish one by one while the player stands in its area. All markets share one stock, which
// fills up and is emptied at a fixed interval.
class FishMarket : public Component, public TriggerListener {
 public:
  static inline Event<> OnFishMarketEnter;
  static inline Event<> OnFishMarketExit;

  static void Describe(Type<FishMarket>& type);

  // Where the other fishers sell: at the market that was created last.
  static Vec3 GetActiveAreaPosition() { return _activeAreaPosition; }
  // Empty when that island has none.
  static Ref<FishMarket> OnIsland(int islandId);
  // Where to stand to sell at this one.
  Vec3 SalesPosition() const;

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Wake() override;

  void CatchUpOnStockPeriods();
  Routine CountStockPeriods();
  void SetStock(int fishCount);
  // Takes over the stored count, and shows it.
  void ReadStock();
  Routine SellFish();
  // False when the bag holds nothing that can be sold.
  bool SellNextFish();

  static constexpr float kDefaultIntervalSeconds = 60;
  static inline Vec3 _activeAreaPosition{0};

  float _stockUpdateIntervalInSeconds = kDefaultIntervalSeconds;
  Ref<SceneObject> _buySign;
  Ref<Text> _buyStateText;
  Ref<Text> _buyStockText;
  Ref<Text> _stockTimerText;
  Ref<SceneObject> _activeAreaOn;
  Ref<SceneObject> _activeAreaOff;
  Ref<Animator> _ShopSignAnimator;

  int _currentFishCount = 0;
  RoutineHandle _sale;  // Kept, running or not, until the player leaves.
  CoinTally _tally;
};

}  // namespace Pelorix
