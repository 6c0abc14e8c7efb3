/*
 * Shifts the lower edges of rectangles and toggles objects; the shift is relative, so calls with
 * true and false must alternate or the units add up.
 */
#include "framework/widgets/page_room.h"

#include "engine/engine.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {

void MakeRoomOnAPage(bool room, float units, const std::vector<Ref<UiRect>>& endHigher,
                     const std::vector<Ref<SceneObject>>& stepAside) {
  for (const Ref<UiRect>& rect : endHigher) {
    // Gone with the popup that held it.
    if (rect) rect->SetOffsetMin(rect->OffsetMin() + Vec2(0, room ? units : -units));
  }
  for (const Ref<SceneObject>& object : stepAside) {
    if (object) object->SetActive(!room);
  }
}

}  // namespace Pelorix
