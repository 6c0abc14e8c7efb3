#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/profile_ids.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {

class Image;
class Text;

// Shows the icon of a currency, a profile value, a pack or a shard: the first of them that is set.
class ItemIcon final : public Component {
 public:
  static void Describe(Type<ItemIcon>& type);

  void RefreshIcon();
  void SetText(const std::string& text);

 private:
  void Enabling() override;
  GameWrapper::Icon LoadIcon() const;

  Ref<Image> _icon;
  Ref<Text> _label;
  bool _onEnableLoadIcon = false;
  CurrencyIds _currencyId = CurrencyIds::None;
  PlayerProfileId _playerProfileId = PlayerProfileId::None;
  ShardPackIds _shardPackClosedId = ShardPackIds::None;
  ShardPackIds _shardPackOpenId = ShardPackIds::None;
  ShardIds _shardId = ShardIds::None;
};

}  // namespace Pelorix
