/*
 * Holds a title, a description and an icon reference for each product id. The list is a plain
 * public vector, and nothing here keeps an id from appearing twice.
 */
#pragma once

#include "gamedata/ids/iap_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct IAPWrapperItem {
  static void Describe(Type<IAPWrapperItem>& type);

  IAPIds id{};
  std::string iapTitle;
  std::string iapDescription;
  SpriteReference iconAssetReference;
};

// The titles and pictures of the shop's products.
class IAPWrapperScriptable : public Asset {
 public:
  static void Describe(Type<IAPWrapperScriptable>& type);

  const IAPWrapperItem* TryGetIapItem(IAPIds id) const;

  std::vector<IAPWrapperItem> items;
};

}  // namespace Pelorix
