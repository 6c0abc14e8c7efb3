/*
 * Plain data for one notification channel: its identity, and how its notifications look, sound and
 * behave. The short constructor relies on the defaults at the fields, while the long one sets
 * every field.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Pelorix {

// A kind of notification that the player can mute by itself.
struct NotificationChannel {
  enum class NotificationStyle { None, Default, NoSound, Popup };
  // Counts up from -1, so Private is 0 and Public is 1.
  enum class Visibility { Secret = -1, Private, Public };

  // With badges and vibration, no lights, normal priority, shown as a popup to everyone.
  NotificationChannel(std::string id, std::string name, std::string description)
      : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
  // Four bools stand in a row, so a swapped pair still compiles: the order is badges, lights,
  // vibration, priority.
  NotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                      bool badgesEnabled, bool lightsEnabled, bool vibrationEnabled, bool highPriority,
                      Visibility visibility, std::optional<std::vector<int64_t>> vibrationPattern)
      : Id(std::move(id)),
        Name(std::move(name)),
        Description(std::move(description)),
        BadgesEnabled(badgesEnabled),
        LightsEnabled(lightsEnabled),
        VibrationEnabled(vibrationEnabled),
        HighPriority(highPriority),
        Style(style),
        VisibilityMode(visibility),
        VibrationPattern(std::move(vibrationPattern)) {}

  std::string Id;
  std::string Name;
  std::string Description;
  // The defaults from here on take effect only through the short constructor.
  bool BadgesEnabled = true;
  bool LightsEnabled = false;
  bool VibrationEnabled = true;
  bool HighPriority = false;
  NotificationStyle Style = NotificationStyle::Popup;
  Visibility VisibilityMode = Visibility::Public;
  // No pattern is distinct from an empty one; the short constructor leaves it absent although
  // vibration is on.
  std::optional<std::vector<int64_t>> VibrationPattern;
};

}  // namespace Pelorix
