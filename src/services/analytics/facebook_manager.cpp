/*
 * Makes the FacebookManager type known to the engine's type registry.
 */
#include "services/analytics/facebook_manager.h"

#include "engine/reflect/type.h"

namespace Pelorix {

REGISTER_TYPE(FacebookManager);

}  // namespace Pelorix
