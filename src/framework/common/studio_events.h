#pragma once

#include <string>

#include "engine/scene/callback.h"

namespace Pelorix {

// Events with one argument that both content and code can listen to.
using StudioIntEvent = Callback<int>;
using StudioFloatEvent = Callback<float>;
using StudioStringEvent = Callback<std::string>;

}  // namespace Pelorix
