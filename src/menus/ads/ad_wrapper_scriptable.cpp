/*
 * Registers the asset of rewarded-ad pictures and gives reflection the names of its loading icon
 * and ad icon.
 */
#include "menus/ads/ad_wrapper_scriptable.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(AdWrapperScriptable);

void AdWrapperScriptable::Describe(Type<AdWrapperScriptable>& type) {
  type.Field("loadingIcon", &AdWrapperScriptable::loadingIcon)
      .Field("rewardedAdIcon", &AdWrapperScriptable::rewardedAdIcon);
}

}  // namespace Pelorix
