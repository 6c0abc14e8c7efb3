#pragma once

#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"
#include "gamedata/ids/reward_ids.h"

namespace Pelorix {

class Image;
class Text;

// Explains an item that is on sale, or the odds of a pack.
class IAPInfoPopup : public Component {
 public:
  static void Describe(Type<IAPInfoPopup>& type);

  void SetShardPackId(ShardPackIds shardPackId);
  void SetItemId(ItemIds itemId);

 private:
  void SetShardHeadLine();
  void SetShardInfoText();

  Ref<Text> _headline;
  Ref<Text> _text;
  Ref<Image> _picture;
  ShardPackIds _shardPackId = ShardPackIds::RandomCommon;
};

}  // namespace Pelorix
