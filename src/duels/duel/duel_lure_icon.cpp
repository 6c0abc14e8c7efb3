/*
 * Finds the icon of one of the present duel's lures and loads it into an image.
 */
#include "duels/duel/duel_lure_icon.h"

#include "duels/duel/duel_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

Task<bool> ShowDuelLureIcon(const Ref<Image>& image, int lure) {
  // The list is empty during the pick, and at() then throws.
  const ItemIds id = DuelManager::Instance()->GetSelectedDuelLures().at(lure)->itemId;
  return ShowIcon(image, GameWrapper::Instance()->GetItemIconAsync(id));
}

}  // namespace Pelorix
