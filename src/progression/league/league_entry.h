#pragma once

#include <string>

#include "gamedata/ids/nationalities.h"

namespace Pelorix {

template <class T>
class Type;

// One row of a league's table.
struct LeagueEntry {
  static void Describe(Type<LeagueEntry>& type);

  // 1 is first.
  int placement = 0;
  Nationalities nationality = Nationalities::UNKNOWN;
  std::string name;
  int score = 0;
  int goalDifference = 0;
  int wins = 0;
  bool isPlayer = true;
  // 1 when the last sort moved the row up, -1 when down.
  int lastChange = 0;
};

}  // namespace Pelorix
