/*
 * Fills one popup with a headline, a text and a picture, for either an item or a shard pack. Items
 * bring their own texts from the registry, while a pack's headline and odds are put together here
 * from its config.
 */
#include "menus/shop/iap_info_popup.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "progression/shardpacks/shard_wrapper_scriptable.h"
#include "progression/shardpacks/shardpack_config_scriptable.h"

namespace Pelorix {

REGISTER_TYPE(IAPInfoPopup);

void IAPInfoPopup::Describe(Type<IAPInfoPopup>& type) {
  type.Field("_headline", &IAPInfoPopup::_headline)
      .Field("_text", &IAPInfoPopup::_text)
      .Field("_picture", &IAPInfoPopup::_picture);
}

void IAPInfoPopup::SetItemId(ItemIds itemId) {
  // Leaves the popup as it was.
  if (itemId == ItemIds::None) return;
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  _headline->SetText(registry->GetItemName(itemId));
  _text->SetText(registry->GetItemDescription(itemId));
  ShowIcon(_picture, registry->GetItemIconAsync(itemId));
}

void IAPInfoPopup::SetShardPackId(ShardPackIds shardPackId) {
  // Stored first, since both helpers below read the pack from it.
  _shardPackId = shardPackId;
  SetShardHeadLine();
  SetShardInfoText();
  ShowIcon(_picture, GameWrapper::Instance()->GetShardPackIconClosedAsync(shardPackId));
}

void IAPInfoPopup::SetShardHeadLine() {
  const auto pack = GameWrapper::Instance()->GetShardpackConfig(_shardPackId);
  const auto names = Config<ShardWrapperScriptable>();
  // A free pack shows "Free" in place of its rarity.
  _headline->SetText(fmt::format("{} {} {}", pack->free ? "Free" : EnumName(pack->rarity),
                                 names->GetShardName(pack->itemType),
                                 names->GetShardPackName(pack->itemType)));
}

void IAPInfoPopup::SetShardInfoText() {
  const auto pack = GameWrapper::Instance()->GetShardpackConfig(_shardPackId);
  const std::string shard = Config<ShardWrapperScriptable>()->GetShardName(pack->itemType);
  float totalWeight = 0;
  // Weights are relative and need not add up to 100. With weights 3 and 1 the total is 4, and the
  // lines show 75 and 25 percent.
  for (const auto& chance : pack->shardChances) totalWeight += chance.weight;

  std::string text = fmt::format("Contains {} {}s.\n\n", pack->shardCount, shard);
  for (const auto& chance : pack->shardChances) {
    // A total of zero gives 0 percent instead of a division by zero.
    const float percent = totalWeight > 0 ? chance.weight / totalWeight * 100 : 0;
    text += fmt::format("{} {}s: {}%\n", chance.rarity, shard, ToFixed(percent, 1));
  }
  _text->SetText(text);
}

}  // namespace Pelorix
