/*
 * Makes an asset type of a single picture reference, which may be absent, and describes it for
 * content.
 */
#include "framework/scenes/loading_screen_wrapper_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(LoadingScreenWrapperScriptable);

void LoadingScreenWrapperScriptable::Describe(Type<LoadingScreenWrapperScriptable>& type) {
  type.Field("loadingScreenIcon", &LoadingScreenWrapperScriptable::loadingScreenIcon);
}

}  // namespace Pelorix
