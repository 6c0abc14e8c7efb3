#pragma once

#include "gamedata/registry/sprite_reference.h"

namespace Pelorix {

// The pictures of rewarded-ad buttons.
class AdWrapperScriptable : public Asset {
 public:
  static void Describe(Type<AdWrapperScriptable>& type);

  SpriteReference loadingIcon;
  SpriteReference rewardedAdIcon;
};

}  // namespace Pelorix
