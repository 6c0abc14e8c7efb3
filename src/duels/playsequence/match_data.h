#pragma once

#include <string>

#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/nationalities.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

// Who plays the present match, with what, and how it ended. It is never saved. Whatever ends a match leaves
// the result here before the match-end screen loads; the fishing world has no result and leaves none.
class MatchData {
 public:
  // What became of a power-up.
  static constexpr int kPowerupMissing = -1;
  static constexpr int kPowerupUnused = 0;
  static constexpr int kPowerupUsed = 1;

  static void Clear();
  // Against the computer. The opponent's name is left to the caller.
  static void ConstructMatchData();
  // For two players on one device.
  static void ConstructMatchDataForP2();

  static inline std::string playerName;
  static inline std::string opponentName;
  static inline Nationalities opponentNationality = Nationalities::UNKNOWN;
  static inline ItemIds playerItem1 = ItemIds::None;
  static inline ItemIds playerItem2 = ItemIds::None;
  static inline ItemIds opponentItem1 = ItemIds::None;
  static inline ItemIds opponentItem2 = ItemIds::None;
  static inline bool matchSetup = false;
  static inline int opponent1Level = 0;
  static inline int opponent2Level = 0;
  static inline int p2AIDifficulty = 0;
  static inline int p1AIDifficulty = 0;
  static inline int matchLength = 90;
  static inline int p1Powerup1Used = kPowerupMissing;
  static inline int p1Powerup2Used = kPowerupMissing;
  static inline int p2Powerup1Used = kPowerupMissing;
  static inline int p2Powerup2Used = kPowerupMissing;
  static inline ItemIds p1Powerup1 = ItemIds::None;
  static inline ItemIds p1Powerup2 = ItemIds::None;

  static inline bool forfeit = false;
  static inline bool matchEnded = false;
  static inline int playerScore = 0;
  static inline int opponentScore = 0;
  static inline bool playerWon = false;
  static inline bool isHighScore = false;
  static inline RewardIds playerRewardGained = RewardIds::None;

  static inline std::string fromAnalyticsData;
  static inline std::string fromIdAnalyticsData;
  static inline bool p1Scored = false;
  static inline std::string aiModel;
  static inline int aiDifficulty = 0;
};

}  // namespace Pelorix
