/*
 * Sets each star of a row to earned, empty or hidden from an item's level and maximum level.
 */
#include "gamedata/presentation/item_icon_level.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

REGISTER_TYPE(ItemIconLevel);

void ItemIconLevel::Describe(Type<ItemIconLevel>& type) {
  type.Field("_stars", &ItemIconLevel::_stars)
      .Field("_starDisabled", &ItemIconLevel::_starDisabled)
      .Field("_starEnabled", &ItemIconLevel::_starEnabled)
      .Field("_showEmptyStars", &ItemIconLevel::_showEmptyStars);
}

void ItemIconLevel::SetLevel(int level, int maxLevel) {
  for (int i = 0; i < Count(_stars); ++i) {
    const Ref<Image> star = _stars.at(i);
    if (!star) continue;
    const bool earned = i < level;
    // With 5 stars, level 2 and maximum 3, stars 0 and 1 are earned, star 2 is shown only if
    // _showEmptyStars is set, and stars 3 and 4 are hidden.
    const bool shown = i < maxLevel && (earned || _showEmptyStars);
    star->Owner().SetActive(shown);
    if (shown) star->SetSprite(earned ? _starEnabled : _starDisabled);
  }
}

}  // namespace Pelorix
