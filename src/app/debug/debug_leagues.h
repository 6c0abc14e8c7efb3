#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Moves the player up and down the season's table, and ends or resets the season.
class DebugLeagues : public Component {
 public:
  static void Describe(Type<DebugLeagues>& type);

  void IncreasePlayerScoreLittle() const;
  void IncreasePlayerScoreALot() const;
  void DecreasePlayerScore() const;
  void DecreasePlayerScoreALot() const;
  void EndLeague() const;
  void ResetLeages() const;
};

}  // namespace Pelorix
