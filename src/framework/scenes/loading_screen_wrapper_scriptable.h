#pragma once

#include <optional>

#include "engine/reflect/asset_reference.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

// The picture on the loading screen.
class LoadingScreenWrapperScriptable : public Asset {
 public:
  static void Describe(Type<LoadingScreenWrapperScriptable>& type);

  std::optional<AssetReference<Sprite>> loadingScreenIcon;
};

}  // namespace Pelorix
