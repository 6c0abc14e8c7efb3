#pragma once

#include <string>

#include "framework/bootstrap/generic_manager.h"
#include "services/analytics/analytics_values.h"

namespace Pelorix {

// Turns the game's changes of state into analytics events.
class AnalyticsManagerMeta : public GenericManager<AnalyticsManagerMeta> {
 public:
  // Within a value's text: between the parts of one item, and between items.
  static inline const std::string valueDelim = ",";
  static inline const std::string itemDelim = ";";

  // Appends the keys that every meta-game event carries.
  void AddBaseData(AnalyticsValues& eventData, const std::string& from, const std::string& fromId) const;

 private:
  Routine InitializeManager() override;
};

}  // namespace Pelorix
