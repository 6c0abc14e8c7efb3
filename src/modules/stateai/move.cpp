/*
 * Throws on update, so a usable kind of Move overrides Update.
 */
#include "modules/stateai/move.h"

#include "modules/not_implemented.h"

namespace Pelorix::Tessels::StateAI {

void Move::Update(float) { throw NotImplemented("Move's Update"); }

}  // namespace Pelorix::Tessels::StateAI
