#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Raises and resets the player's experience, level, trophies and stage.
class DebugPlayerProfile : public Component {
 public:
  static void Describe(Type<DebugPlayerProfile>& type);

  void ResetPlayerExperience() const;
  void AddPlayerExperience() const;
  void ResetPlayerLevel() const;
  void AddPlayerLevel() const;
  void AddTrophies(int amount) const;
  void AddStage() const;
  void ResetTrophies() const;
  void ResetStages() const;
};

}  // namespace Pelorix
