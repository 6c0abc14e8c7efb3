/*
 * Turns the first id that is set, among five kinds, into a request for an icon that goes to an
 * optional image, on enabling if _onEnableLoadIcon is set or else when RefreshIcon is called.
 */
#include "menus/inventory/item_icon.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/optional_parts.h"

namespace Pelorix {

REGISTER_TYPE(ItemIcon);

void ItemIcon::Describe(Type<ItemIcon>& type) {
  type.Optional("_icon", &ItemIcon::_icon)
      .Optional("_label", &ItemIcon::_label)
      .Field("_onEnableLoadIcon", &ItemIcon::_onEnableLoadIcon)
      .Field("_currencyId", &ItemIcon::_currencyId)
      .Field("_playerProfileId", &ItemIcon::_playerProfileId)
      .Field("_shardPackClosedId", &ItemIcon::_shardPackClosedId)
      .Field("_shardPackOpenId", &ItemIcon::_shardPackOpenId)
      .Field("_shardId", &ItemIcon::_shardId);
}

void ItemIcon::Enabling() {
  if (_onEnableLoadIcon) RefreshIcon();
}

void ItemIcon::RefreshIcon() {
  if (_icon) ShowIcon(_icon, LoadIcon());
}

void ItemIcon::SetText(const std::string& text) { WritePart(_label, text); }

// Needs _icon to be present, because the last branch uses it unchecked; RefreshIcon, the one
// caller, tests it first.
GameWrapper::Icon ItemIcon::LoadIcon() const {
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  // The order of these tests is the priority: with both _currencyId and _shardId set, the currency
  // wins and the shard is not looked at.
  if (_currencyId != CurrencyIds::None) return registry->GetCurrencyIconAsync(_currencyId);
  if (_playerProfileId != PlayerProfileId::None) return registry->GetPlayerProfileIconAsync(_playerProfileId);
  if (_shardPackClosedId != ShardPackIds::None)
    return registry->GetShardPackIconClosedAsync(_shardPackClosedId);
  if (_shardPackOpenId != ShardPackIds::None) return registry->GetShardPackIconOpenAsync(_shardPackOpenId);
  if (_shardId == ShardIds::None) _icon->SetSprite({});
  return registry->GetShardIconAsync(_shardId);
}

}  // namespace Pelorix
