#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

// Calls the components' hooks: as objects come alive, are switched off and are destroyed, and in every frame.
class Lifecycle {
 public:
  // Brings the objects' and their descendants' hooks in line with their active flags and their place.
  static void Refresh(const std::vector<SceneObject*>& objects);
  // The same for trees that have just been placed: first every component is told of its parent.
  static void BringToLife(const std::vector<SceneObject*>& trees);
  static void AnnounceParents(SceneObject& object);
  // Refreshes one component.
  static void Refresh(Component& component);

  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);
  // At the end of the first frame in which the game clock has reached `gameTime`.
  static void DestroyLater(Object& objectOrComponent, double gameTime);
  // Also frees what has been destroyed.
  static void DestroyPending();

  static bool HasPendingFirstFrames();
  static void RunFirstFrames();
  static void RunFixedSteps() { RunTick(Component::kFixedStep, &Component::FixedStep); }
  static void RunFrames() { RunTick(Component::kFrame, &Component::Frame); }
  static void RunLateFrames() { RunTick(Component::kLateFrame, &Component::LateFrame); }

 private:
  static void UpdateActiveFlags(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void WakeIfDue(Component& component);
  static void EnableOrDisable(Component& component);
  static void JoinTickLists(Component& component);
  static void RunTick(Component::Tick tick, void (Component::*hook)());
  static void MarkDying(SceneObject& object, std::vector<Ref<Component>>& components);
  static void SayFarewell(Component& component);
  static void Bury(SceneObject& object);
  static void Bury(Component& component);
};

}  // namespace Pelorix
