/*
 * Assembles a random name from an optional start piece, a name of the wanted country and an
 * optional end piece, then cuts it to length. A missing country row leads to the UNKNOWN row and
 * then to a built-in list, and empty word lists add nothing. Numbered player names use none of
 * these lists.
 */
#include "gamedata/presentation/name_generator_wrapper.h"

#include "engine/engine.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {
namespace {

constexpr int kLongestNameCharacters = 12;
constexpr int kLowestPlayerNumber = 10'000;
constexpr int kHighestPlayerNumber = 999'999;

std::string AnyOf(const std::vector<std::string>& texts) {
  return texts.empty() ? "" : texts.at(Random::Range(0, Count(texts)));
}

}  // namespace

REGISTER_TYPE(NameGeneratorWrapper);

void CountryNames::Describe(Type<CountryNames>& type) {
  type.Field("nationality", &CountryNames::nationality).Field("names", &CountryNames::names);
}

void NameGeneratorWrapper::Describe(Type<NameGeneratorWrapper>& type) {
  type.Field("nameStartPieces", &NameGeneratorWrapper::nameStartPieces)
      .Field("nameEndPieces", &NameGeneratorWrapper::nameEndPieces)
      .Field("namesByCountry", &NameGeneratorWrapper::namesByCountry);
}

std::string NameGeneratorWrapper::GetRandomFakeName(Nationalities nationality) const {
  // Range leaves out its upper bound, so it gives 0 or 1 here, and the two pieces are decided
  // separately.
  const bool hasStart = Random::Range(0, 2) == 0;
  const bool hasEnd = Random::Range(0, 2) == 0;
  std::string name = hasStart ? AnyOf(nameStartPieces) : "";
  name += AnyOf(GetNameArrayForNationality(nationality));
  if (hasEnd) name += AnyOf(nameEndPieces);
  // The cut falls at the end: pieces of 4, 6 and 5 characters make 15, and the end piece loses 3.
  return FirstCharacters(name, kLongestNameCharacters);
}

const std::vector<std::string>& NameGeneratorWrapper::GetNameArrayForNationality(
    Nationalities nationality) const {
  for (const Nationalities country : {nationality, Nationalities::UNKNOWN}) {
    // A row that exists but has no names still counts as found, and the country part of the name
    // is then empty.
    if (const auto* entry = FindEntry(namesByCountry, &CountryNames::nationality, country))
      return entry->names;
  }
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<std::string> kLastResort{"Unknown", "Unknown"};
  return kLastResort;
}

std::string NameGeneratorWrapper::GetRandomGenericName() const {
  // The added 1 lets 999999 itself come up.
  return fmt::format("Player{}", Random::Range(kLowestPlayerNumber, kHighestPlayerNumber + 1));
}

void NameGeneratorWrapper::TestAllNationalities() const {
  for (const Nationalities nationality : EnumValues<Nationalities>()) GetRandomFakeName(nationality);
}

}  // namespace Pelorix
