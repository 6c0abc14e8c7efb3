/*
 * Picks how a computer opponent will play a duel, by a draw weighted with the chances set for its
 * difficulty.
 */
#include "duels/ai/ai_difficulty.h"

#include "engine/engine.h"

namespace Pelorix {

void AIDifficulty::Describe(Type<AIDifficulty>& type) {
  type.Field("myDifficulty", &AIDifficulty::myDifficulty)
      .Field("loseNoUpdate", &AIDifficulty::loseNoUpdate)
      .Field("loseOneUpdate", &AIDifficulty::loseOneUpdate)
      .Field("loseTwoUpdate", &AIDifficulty::loseTwoUpdate)
      .Field("winTwoUpdate", &AIDifficulty::winTwoUpdate)
      .Field("winExceedScorePercentage", &AIDifficulty::winExceedScorePercentage);
}

AIStrategy AIDifficulty::GetStrategy() const {
  // The weights need not add up to 100, as the draw spans their sum. With 10, 20, 30 and 40, a
  // draw of 25 passes 10 but not 30 and gives LoseOneUpdate.
  const float draw = Random::Range(0.0f, loseNoUpdate + loseOneUpdate + loseTwoUpdate + winTwoUpdate);
  if (draw <= loseNoUpdate) return AIStrategy::LoseNoUpdate;
  if (draw <= loseNoUpdate + loseOneUpdate) return AIStrategy::LoseOneUpdate;
  if (draw <= loseNoUpdate + loseOneUpdate + loseTwoUpdate) return AIStrategy::LoseTwoUpdate;
  return AIStrategy::WinTwoUpdate;
}

}  // namespace Pelorix
