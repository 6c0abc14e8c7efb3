#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/reflect/value.h"

namespace Pelorix {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 100;

Value FromLibrary(const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) return json.get<double>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_null()) return {};

  Value value = json.is_array() ? Value::List() : Value::Map();
  for (const auto& member : json.items()) {
    if (json.is_array()) {
      value.Add(FromLibrary(member.value()));
    } else {
      value.Set(member.key(), FromLibrary(member.value()));
    }
  }
  return value;
}

Json RealToLibrary(double number) {
  if (std::isfinite(number)) return number;
  return std::isnan(number) ? "NaN" : (number > 0 ? "Infinity" : "-Infinity");
}

Json ToLibrary(const Value& value) {
  Json json;
  switch (value.GetKind()) {
    case Value::Kind::Null:
      break;
    case Value::Kind::Bool:
      return value.AsBool();
    case Value::Kind::Integer:
      return value.AsInt64();
    case Value::Kind::Real:
      return RealToLibrary(value.AsDouble());
    case Value::Kind::Text:
      return value.AsText();
    case Value::Kind::List:
      json = Json::array();
      for (const Value& item : value.Items()) json.push_back(ToLibrary(item));
      break;
    case Value::Kind::Map:
      json = Json::object();
      for (const auto& member : value.Members()) json[member.key] = ToLibrary(member.value);
      break;
  }
  return json;
}

}  // namespace

Value Value::ParseJson(std::string_view text) {
  const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DataError("the JSON is nested too deeply");
    return true;
  };
  try {
    return FromLibrary(Json::parse(text, limitNesting));
  } catch (const Json::exception&) {
    throw DataError("malformed JSON");
  }
}

std::string Value::ToJson() const {
  return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Pelorix
