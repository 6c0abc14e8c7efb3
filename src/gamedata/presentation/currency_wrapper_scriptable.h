/*
 * Pairs each currency id with a name and an icon, and offers one look-up for each of the two.
 */
#pragma once

#include "gamedata/ids/currency_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct CurrencyWrapperItem {
  static void Describe(Type<CurrencyWrapperItem>& type);

  std::string name;
  // Both look-ups search by this id, so it must differ from row to row.
  CurrencyIds id{};
  SpriteReference iconAssetReference;
};

// The names and icons of the currencies.
class CurrencyWrapperScriptable : public Asset {
 public:
  static void Describe(Type<CurrencyWrapperScriptable>& type);

  std::optional<std::string> TryGetCurrencyName(CurrencyIds id) const;
  const SpriteReference* TryGetCurrencyIconAssetReference(CurrencyIds id) const;

  std::vector<CurrencyWrapperItem> items;
};

}  // namespace Pelorix
