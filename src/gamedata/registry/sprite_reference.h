#pragma once

#include <optional>

#include "engine/reflect/asset_reference.h"
#include "engine/ui/sprite.h"

namespace Pelorix {

// A picture that configuration names. Loading one that was left out logs an error; "" means none on purpose.
using SpriteReference = std::optional<AssetReference<Sprite>>;

}  // namespace Pelorix
