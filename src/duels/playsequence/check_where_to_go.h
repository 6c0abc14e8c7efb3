#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// A marker that scenes may carry. It decides nothing: IntegrationManager knows where play goes next.
class CheckWhereToGo : public Component {};

}  // namespace Pelorix
