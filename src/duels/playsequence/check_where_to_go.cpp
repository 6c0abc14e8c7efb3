/*
 * Registers the marker type with the engine and adds no behaviour.
 */
#include "duels/playsequence/check_where_to_go.h"

#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(CheckWhereToGo);

}  // namespace Pelorix
