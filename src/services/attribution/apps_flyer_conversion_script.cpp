/*
 * Makes the AppsFlyerConversionScript type known to the engine's type registry.
 */
#include "services/attribution/apps_flyer_conversion_script.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(AppsFlyerConversionScript);

}  // namespace Pelorix
