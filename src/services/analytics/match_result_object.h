#pragma once

#include <string>

#include "engine/core/event.h"

namespace Pelorix {

// The outcome of the last solo catch or duel. Fill it between Reset and SendEvent; a number left at -1 and an
// empty text are left out of the event.
struct MatchResultObject {
  static constexpr int kUnset = -1;

  static void Reset();
  static void SendEvent(const std::string& from, const std::string& fromId) {
    OnMatchResultSet.Raise(from, fromId);
  }

  static inline Event<std::string, std::string> OnMatchResultSet;

  static inline int MatchId = kUnset;
  static inline int P1Score = kUnset;
  static inline int P2Score = kUnset;
  static inline int P1Won = kUnset;
  static inline int Forfeit = kUnset;
  static inline std::string StageId;
  static inline std::string StageName;
  static inline int AIP2On = kUnset;
  static inline std::string P1Items;
  static inline std::string P1ItemNames;
  static inline std::string P2Items;
  static inline std::string P2ItemNames;
  static inline std::string P1PowerUpNames;
  static inline std::string P2PowerUpNames;
  static inline std::string P1PowersUsed;
  static inline std::string P2PowersUsed;
};

}  // namespace Pelorix
