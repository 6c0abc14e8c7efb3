/*
 * Puts the shared static fields back to unset, so that one match's values do not reach the next
 * one's event.
 */
#include "services/analytics/match_result_object.h"

namespace Pelorix {

void MatchResultObject::Reset() {
  MatchId = P1Score = P2Score = P1Won = Forfeit = AIP2On = kUnset;
  StageId = StageName = P1Items = P1ItemNames = P2Items = P2ItemNames = "";
  P1PowerUpNames = P2PowerUpNames = P1PowersUsed = P2PowersUsed = "";
}

}  // namespace Pelorix
