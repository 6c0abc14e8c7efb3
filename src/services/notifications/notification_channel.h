#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Pelorix {

// A kind of notification that the player can mute by itself.
struct NotificationChannel {
  enum class NotificationStyle { None, Default, NoSound, Popup };
  enum class Visibility { Secret = -1, Private, Public };

  std::string Id;
  std::string Name;
  std::string Description;
  bool BadgesEnabled = true;
  bool LightsEnabled = false;
  bool VibrationEnabled = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  Visibility VisibilityMode = Visibility::Public;
  std::optional<std::vector<int64_t>> VibrationPattern;
};

}  // namespace Pelorix
