/*
 * Registers BulletBase as a type, with no described fields.
 */
#include "modules/shooting/bullet_base.h"

#include "engine/engine.h"

namespace Pelorix::Tessels::Shooting {

REGISTER_TYPE(BulletBase);

}  // namespace Pelorix::Tessels::Shooting
