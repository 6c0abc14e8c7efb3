#pragma once

#include "engine/core/date_time.h"

namespace Pelorix {

class DateTimeStringConverter {
 public:
  // In the general form: "05/01/2030 09:30:00".
  static std::string DateTimeToString(DateTime dateTime) { return dateTime.ToGeneral(); }
  // Also reads ISO 8601; a text with a zone gives local time. Throws EngineError for what is no date.
  static DateTime StringToDateTime(std::string_view text);
};

}  // namespace Pelorix
