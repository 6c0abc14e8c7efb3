#pragma once

#include "gamedata/ids/menu_ids.h"
#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

struct MenuWrapperItem {
  static void Describe(Type<MenuWrapperItem>& type);

  std::string Name() const;

  MenuIds id{};
  std::string nameLocalizationKey;
  std::string name;
  SpriteReference iconAssetReference;
  SpriteReference inactiveIconAssetReference;
};

// The names and icons of the menu pages, and the words that the inventory pages share.
class MenuWrapperScriptable : public Asset {
 public:
  static void Describe(Type<MenuWrapperScriptable>& type);

  const MenuWrapperItem* TryToGetMenuItem(MenuIds id) const;
  const SpriteReference* TryToGetNewIcon() const;
  std::string GetUpgradeText() const;
  std::string GetUnlockText() const;
  std::string GetRerollText() const;
  std::string GetNewText() const;

  std::vector<MenuWrapperItem> items;
  // Text keys.
  std::string UpgradeText = "Upgrade";
  std::string UnlockText = "Unlock";
  std::string RerollText = "Reroll";
  std::string NewText = "New";
  SpriteReference NewIconAssetReference;
};

}  // namespace Pelorix
