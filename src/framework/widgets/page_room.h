#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace Pelorix {

class SceneObject;
class UiRect;

// Makes room on a page, or gives it back, for something that comes to lie over it for a while, such as a
// notice or the tutorial's words: the lists and frames in `endHigher` end higher by `units`, clear of a lane
// at the foot of the screen (what is in a list still scrolls into sight), and what is in `stepAside` hides
// until the room is given back. Call it only when that changes.
void MakeRoomOnAPage(bool room, float units, const std::vector<Ref<UiRect>>& endHigher,
                     const std::vector<Ref<SceneObject>>& stepAside);

}  // namespace Pelorix
