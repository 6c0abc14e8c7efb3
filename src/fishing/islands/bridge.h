#pragma once

#include "engine/core/event.h"
#include "engine/core/shared.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "fishing/islands/coin_tally.h"

namespace Pelorix {

class Animator;
class Material;
class ModelRenderer;
class UIBridgeInfo;

// The toll area before a locked bridge: coins drain into it while the player stands there, faster and
// faster, until it is paid for and opens. It must not sit on or under its lock, which it hides.
class Bridge : public Component, public TriggerListener {
 public:
  // Also raised, as the world loads, for each bridge that was opened earlier.
  static inline Event<Ref<Bridge>> OnBridgeOpened;

  static void Describe(Type<Bridge>& type);

  int BridgeId() const { return _bridgeId; }
  int LevelRequirement() const { return _levelRequirement; }
  bool IsOpen() const;
  int AmountLeft() const;
  // The number of the deck's navigation area.
  int NavmeshAreaMask() const { return _navmeshAreaMask; }
  Ref<SceneObject> Lock() const { return _lock; }

  // The label over the gate, with its price and level; empty where the world gives it none.
  Ref<UIBridgeInfo> BridgeInfo() const { return _uiBridgeInfo; }
  // Binds the label, which may be empty, and shows the stored state.
  void SetBridgeInfo(const Ref<UIBridgeInfo>& info);
  void OpenBridge();

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Enabling() override;

  int StoredPayment() const;
  bool TakesPayment() const;
  Routine TryPayFee();
  void PayInstalment(int coins);
  // Ends the visit. Its instalments are stored already.
  void MakePayment();
  Routine BridgeOpenTimer();
  Routine SkipPaymentLessonIfOpen();

  int _navmeshAreaMask = 0;
  int _bridgeId = 0;
  int _levelRequirement = 0;
  int _payment = 0;
  Ref<SceneObject> _lock;
  Ref<Animator> _lockAnimator;
  Ref<ModelRenderer> _lockActiveArea;
  Shared<Material> _materialLockCollisionActive;
  Shared<Material> _materialLockCollisionInactive;

  Ref<UIBridgeInfo> _uiBridgeInfo;
  bool _unlockingBridge = false;
  RoutineHandle _paymentRoutine;
  int _amountPaid = 0;  // In this visit.
  CoinTally _tally;
};

}  // namespace Pelorix
