#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"

namespace Pelorix {

class AICharacter;

// A place kept for duels: nobody casts there otherwise, and a player who leaves it in mid-duel must come back
// or lose.
class DuelAreaTrigger : public Component, public TriggerListener {
 public:
  // True when the player enters, false when the player leaves.
  static inline Event<bool> OnPlayerEntersDuelArea;

  static void Describe(Type<DuelAreaTrigger>& type);

  // These two speak of all the areas together.
  static bool DuelIslandHasRoom();
  static Vec3 GetDuelWaitingPosition();

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  void Wake() override;
  void Destroying() override;

  static inline std::vector<Ref<DuelAreaTrigger>> _areas;
  static inline int _maxAIs = 0;

  int _maxAmountOfAIs = 6;
  std::vector<Ref<SceneObject>> _waitingSpots;
  std::vector<Ref<AICharacter>> _currentAIs;
};

}  // namespace Pelorix
