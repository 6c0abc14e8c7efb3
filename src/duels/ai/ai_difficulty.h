#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

template <class T>
class Type;

NAMED_ENUM(DuelDifficulty, Noob, Easy, Medium, Hard);
// Whether the opponent means to win, and for how many of the two target fish it improves on its first score.
NAMED_ENUM(AIStrategy, LoseNoUpdate, LoseOneUpdate, LoseTwoUpdate, WinTwoUpdate);

// How likely each strategy is at one difficulty.
struct AIDifficulty {
  static void Describe(Type<AIDifficulty>& type);

  // A weighted draw.
  AIStrategy GetStrategy() const;

  DuelDifficulty myDifficulty{};
  float loseNoUpdate = 0;
  float loseOneUpdate = 0;
  float loseTwoUpdate = 0;
  float winTwoUpdate = 0;
  // The most by which a catch of a winning opponent exceeds the player's.
  float winExceedScorePercentage = 0;
};

}  // namespace Pelorix
