#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

class AICharacter;
class Animator;
class Bridge;
class Collider;
class FishingSpot;
class IslandTrigger;
class NavMeshCharacterController;

// The player's avatar, a child of the object that walks it. It is held still while casting and around a
// duel, and knows the facts about the player that the rest of the world asks for.
class PlayerCharacter : public Component {
 public:
  static inline Event<Ref<PlayerCharacter>> OnPlayerInitialized;
  // The player stayed outside the duel area for the whole countdown.
  static inline Event<> OnPlayerLeftDuel;
  static inline bool isFishing = false;
  static inline bool isDueling = false;

  static Ref<NavMeshCharacterController> CharacterController() { return _characterController; }
  // Empty until the avatar's first frame.
  static Ref<SceneObject> GetPlayerTransform() { return _characterTransform; }
  // The spot under the player; failing that the last one found, or the default one.
  static Ref<FishingSpot> GetCurrentFishingSpot();
  // For triggers, which sense everything solid.
  static bool IsPlayer(const Collider& collider);

  void SetCharacterMovement(bool movementEnabled, bool rotationEnabled);
  // The one fisher that has claimed the player for a challenge or a duel.
  Ref<AICharacter> GetDuelPartner() const { return _duelPartner; }
  void SetDuelPartner(const Ref<AICharacter>& partner) { _duelPartner = partner; }

 private:
  void Wake() override;
  void Enabling() override;
  void FirstFrame() override;

  void Lock() { SetCharacterMovement(false, false); }
  void Free() { SetCharacterMovement(true, true); }
  void FindController();
  Routine DuelAreaWarning();

  void OnApplicationPause(bool paused);
  void OnCastingLure();
  void OnCastingEnded();
  void OnFishingEnded();
  void OnLureGroundCollision();
  void OnLureWaterCollision();
  void OnPlayerEntersDuelArea(bool isEntering);
  void OnDuelAccepted();
  void OnDuelStart() { Free(); }
  void OnDuelLoadResults() { Lock(); }
  void OnDuelEnd();
  void OnFishInventoryFull(bool isFull);
  void OnIslandTriggerEnter(const Ref<IslandTrigger>& trigger);
  void OnBridgeOpened(const Ref<Bridge>& bridge);
  void OnTutorialMovementEnabled(bool enabled);
  void OnTutorialCompleted();

  static inline Ref<NavMeshCharacterController> _characterController;
  static inline Ref<SceneObject> _characterTransform;
  static inline Ref<FishingSpot> _currentFishingSpot;

  Ref<Animator> _animator;
  int _currentIslandId = 0;
  Ref<AICharacter> _duelPartner;
};

}  // namespace Pelorix
