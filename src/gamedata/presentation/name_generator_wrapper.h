#pragma once

#include "engine/reflect/asset.h"
#include "gamedata/ids/nationalities.h"

namespace Pelorix {

struct CountryNames {
  static void Describe(Type<CountryNames>& type);

  Nationalities nationality{};
  std::vector<std::string> names;
};

// Makes up names for opponents, and for a player who has not chosen one.
class NameGeneratorWrapper : public Asset {
 public:
  static void Describe(Type<NameGeneratorWrapper>& type);

  // A name of that country, perhaps with a start and an end piece; 12 characters at most.
  std::string GetRandomFakeName(Nationalities nationality) const;
  // Falls back on the names of UNKNOWN.
  const std::vector<std::string>& GetNameArrayForNationality(Nationalities nationality) const;
  // "Player48213"
  std::string GetRandomGenericName() const;
  void TestAllNationalities() const;

  std::vector<std::string> nameStartPieces;
  std::vector<std::string> nameEndPieces;
  std::vector<CountryNames> namesByCountry;
};

}  // namespace Pelorix
