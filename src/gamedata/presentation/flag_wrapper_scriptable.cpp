/*
 * Finds a country's flag icon and draws random nationalities, either from the common list or from
 * the countries that have a flag row.
 */
#include "gamedata/presentation/flag_wrapper_scriptable.h"

#include "engine/platform/random.h"
#include "engine/reflect/type.h"
#include "gamedata/registry/entry_lookup.h"

namespace Pelorix {

REGISTER_TYPE(FlagWrapperScriptable);

void FlagWrapperItem::Describe(Type<FlagWrapperItem>& type) {
  type.Field("nationality", &FlagWrapperItem::nationality)
      .Field("iconAssetReference", &FlagWrapperItem::iconAssetReference);
}

void FlagWrapperScriptable::Describe(Type<FlagWrapperScriptable>& type) {
  type.Field("commonNationalities", &FlagWrapperScriptable::commonNationalities)
      .Field("flags", &FlagWrapperScriptable::flags);
}

const SpriteReference* FlagWrapperScriptable::TryGetFlagIconRef(Nationalities nationality) const {
  return FieldOf(FindEntry(flags, &FlagWrapperItem::nationality, nationality),
                 &FlagWrapperItem::iconAssetReference);
}

Nationalities FlagWrapperScriptable::GetRandomNationality(bool commonNationalitiesOnly) const {
  if (commonNationalitiesOnly && !commonNationalities.empty()) {
    // The upper bound is exclusive: 3 entries give index 0, 1 or 2. A country listed twice has two
    // chances.
    return commonNationalities.at(Random::Range(0, Count(commonNationalities)));
  }
  // A country drawn here has a row in flags, which a country from commonNationalities need not
  // have.
  return flags.empty() ? Nationalities::UNKNOWN : flags.at(Random::Range(0, Count(flags))).nationality;
}

}  // namespace Pelorix
