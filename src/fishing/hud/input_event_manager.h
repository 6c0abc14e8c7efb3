#pragma once

#include <string>

#include "framework/bootstrap/generic_singleton.h"
#include "framework/common/studio_events.h"

namespace Pelorix {

// Turns presses of on-screen buttons into key words, so that they do what the keyboard's keys do.
class InputEventManager final : public GenericSingleton<InputEventManager> {
 public:
  // Casts; held, it reels.
  static constexpr char kActionKey[] = "space";
  // Gives up the attempt.
  static constexpr char kEndKey[] = "esc";

  static inline StudioStringEvent buttonPressed;
  static inline StudioStringEvent buttonReleased;

  void ButtonPressed(const std::string& key) const { buttonPressed.Raise(key); }
  void ButtonReleased(const std::string& key) const { buttonReleased.Raise(key); }
};

}  // namespace Pelorix
