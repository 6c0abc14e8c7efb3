#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Pelorix {

class SceneObject;

// Something that the player can read or touch.
struct UiElement {
  enum class Kind { Text, Tap, Drag };

  Kind kind = Kind::Text;
  Ref<SceneObject> object;
  // Without its tags. For a control, the first text inside it.
  std::string text;
  // The part that is in sight, in pixels from the bottom left.
  Rect pixels;
  // Something else lies over its centre: what takes a touch there, or a balloon (a panel with words on it)
  // that lets the touch through.
  bool covered = false;
  // All that covers it is a veil, such as the tutorial's dimming: it cannot be touched, but it is in sight
  // and can be read.
  bool dimmed = false;
  // A control that is not interactable.
  bool disabled = false;
  // A text that spills out of its rectangle.
  bool overflows = false;

  // What the player can see, though perhaps not touch.
  bool InSight() const { return !covered || dimmed; }
};

// What is on the screen, as a player would tell it. For tests and the playtest driver, and for what must
// find room among the rest, such as the save notice.
class UiInspector {
 public:
  // Back to front. What lies inside `besides` is left out, as if it were not there: it neither shows nor
  // covers anything.
  static std::vector<UiElement> Elements(const SceneObject* besides = nullptr);
  // Whether some visible text contains this.
  static bool ShowsText(std::string_view part);
  // The centre, in pixels, of what is meant by a label, by an object's name or by the end of its path
  // ("Shop/Close"); failing those, by a part of a label. Of several, the frontmost that is not covered.
  static std::optional<Vec2> Locate(std::string_view labelOrName);
};

}  // namespace Pelorix
