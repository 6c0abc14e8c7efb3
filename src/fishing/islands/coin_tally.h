#pragma once

#include <string>

namespace Pelorix {

// Coins that change hands a few at a time during one visit, and are reported to analytics as one sum.
class CoinTally {
 public:
  // What the player has now.
  static int Balance();

  void Begin();
  // Changes the balance, and shows that on the currency bar at once.
  void Change(int coins);
  // Does nothing when there is nothing new to report.
  void Report(const std::string& fromId);

 private:
  int originalCoinValue = 0;
  int addedCoins = 0;
};

}  // namespace Pelorix
