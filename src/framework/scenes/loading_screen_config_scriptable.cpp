/*
 * Registers the list of tips as an asset type and picks one of them at random.
 */
#include "framework/scenes/loading_screen_config_scriptable.h"

#include "engine/platform/random.h"
#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LoadingScreenConfigScriptable);

void LoadingScreenConfigScriptable::Describe(Type<LoadingScreenConfigScriptable>& type) {
  type.Field("Tips", &LoadingScreenConfigScriptable::Tips);
}

// An empty list is handled first, as it has no index to draw.
std::string LoadingScreenConfigScriptable::GetRandomTip() const {
  return Tips.empty() ? "" : Tips.at(Random::Range(0, Count(Tips)));
}

}  // namespace Pelorix
