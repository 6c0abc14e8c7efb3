#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/reflect/value.h"

namespace Pelorix {

// One parameter of an analytics event. Its exact kind matters, since a back end drops the kinds it cannot
// carry.
class AnalyticsValue {
 public:
  struct Enumeration {
    std::string name;
    int number = 0;
    bool operator==(const Enumeration&) const = default;
  };

  AnalyticsValue() = default;
  AnalyticsValue(int value) : _value(value) {}
  AnalyticsValue(int64_t value) : _value(value) {}
  AnalyticsValue(bool value) : _value(value) {}
  AnalyticsValue(float value) : _value(value) {}
  AnalyticsValue(double value) : _value(value) {}
  AnalyticsValue(std::string value) : _value(std::move(value)) {}
  AnalyticsValue(const char* value) : _value(std::string(value)) {}
  template <NamedEnum E>
  AnalyticsValue(E value) : _value(Enumeration{EnumName(value), static_cast<int>(value)}) {}

  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(_value);
  }
  // An enumeration gives its member's name.
  Value ToValue() const;
  std::string ToText() const;
  bool operator==(const AnalyticsValue&) const = default;

 private:
  std::variant<std::monostate, int, int64_t, bool, float, double, std::string, Enumeration> _value;
};

// An event's parameters, in the order in which the back ends get them.
using AnalyticsValues = OrderedMap<std::string, AnalyticsValue>;

}  // namespace Pelorix
