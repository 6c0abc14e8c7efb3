#include "framework/common/date_time_string_converter.h"

#include "engine/core/log.h"

namespace Pelorix {

DateTime DateTimeStringConverter::StringToDateTime(std::string_view text) {
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  if (!parsed) throw EngineError(fmt::format("'{}' is not a date and time", text));
  return parsed->Kind() == DateTimeKind::Utc ? parsed->ToLocal() : *parsed;
}

}  // namespace Pelorix
