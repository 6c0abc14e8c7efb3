/*
 * Turns whichever alternative the variant holds into a Value or a text.
 */
#include "services/analytics/analytics_values.h"

namespace Pelorix {

Value AnalyticsValue::ToValue() const {
  return std::visit(
      []<class T>(const T& value) -> Value {
        // An unset parameter becomes a null Value, which ToText in turn gives as an empty text.
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, Enumeration>) {
          return value.name;
        } else {
          return value;
        }
      },
      _value);
}

std::string AnalyticsValue::ToText() const {
  const Value value = ToValue();
  if (value.IsNull()) return "";
  // A text comes back without JSON quotes; the int 5 goes through ToJson and gives 5.
  return value.IsText() ? value.AsText() : value.ToJson();
}

}  // namespace Pelorix
