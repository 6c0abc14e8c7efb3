/*
 * Passes a sprite on to the image set in _itemIcon; QuestListItem does this for the icons it has a
 * sprite for.
 */
#include "modules/mergequests/quest_item_icon.h"

#include "engine/reflect/type.h"
#include "engine/ui/image.h"

namespace Pelorix::Tessels::MergeQuests {

REGISTER_TYPE(QuestItemIcon);

void QuestItemIcon::Describe(Type<QuestItemIcon>& type) {
  type.Field("_itemIcon", &QuestItemIcon::_itemIcon);
}

void QuestItemIcon::SetImage(const Shared<Sprite>& sprite) { _itemIcon->SetSprite(sprite); }

}  // namespace Pelorix::Tessels::MergeQuests
