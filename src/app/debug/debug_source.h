#pragma once

namespace Pelorix {

// The `from` and `fromId` that tell analytics of a change made in the debug view.
inline constexpr const char* kDebugSource = "debug";

}  // namespace Pelorix
