/*
 * A Value is a kind with one slot of storage for each sort of data. The As... methods check the
 * kind, convert where nothing is lost, and otherwise throw with the value's own line. A map's
 * members stand in a vector in the order they were added, and _index finds their positions by key,
 * so the two must change together.
 */
#include "engine/reflect/value.h"

#include <cmath>
#include <limits>

#include "engine/core/format.h"

namespace Pelorix {

Value::Value() = default;
Value::Value(bool value) : _kind(Kind::Bool), _integer(value) {}
Value::Value(int value) : _kind(Kind::Integer), _integer(value) {}
Value::Value(int64_t value) : _kind(Kind::Integer), _integer(value) {}
// Widening 0.1f directly would give 0.10000000149011612; going through its text gives the double
// 0.1.
Value::Value(float value) : Value(ParseReal(ToText(value)).value_or(value)) {}
Value::Value(double value) : _kind(Kind::Real), _real(value) {}
Value::Value(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value Value::List() {
  Value list;
  list._kind = Kind::List;
  return list;
}

Value Value::Map() {
  Value map;
  map._kind = Kind::Map;
  return map;
}

void Value::FailExpecting(const char* what) const {
  constexpr int kShownCharacters = 40;
  Fail(fmt::format("expected {}, not {}", what, FirstCharacters(ToJson(), kShownCharacters)));
}

bool Value::AsBool() const {
  if (_kind != Kind::Bool) FailExpecting("true or false");
  return _integer != 0;
}

int Value::AsInt() const {
  const int64_t number = AsInt64();
  if (!std::in_range<int>(number)) FailExpecting("a 32-bit number");
  return static_cast<int>(number);
}

int64_t Value::AsInt64() const {
  if (_kind == Kind::Integer) return _integer;
  // 3.0 reads as 3, but 3.5 fails. NaN fails because it equals nothing, and infinity by the limit
  // of 2^53, past which a double cannot hold every whole number.
  if (_kind != Kind::Real || _real != std::floor(_real) || std::abs(_real) > 0x1p53)
    FailExpecting("a whole number");
  return static_cast<int64_t>(_real);
}

double Value::AsDouble() const {
  if (_kind == Kind::Integer) return static_cast<double>(_integer);
  if (_kind == Kind::Real) return _real;
  // JSON has no other way to write these.
  if (_text == "Infinity" || _text == "-Infinity" || _text == "NaN") return ParseReal(_text).value_or(0);
  FailExpecting("a number");
}

const std::string& Value::AsText() const {
  // YAML scalars keep their source text whatever their kind, so 1.50 reads as "1.50". A number
  // from JSON has no text and fails, while an empty text passes by its kind.
  if (_kind != Kind::Text && _text.empty()) FailExpecting("text");
  return _text;
}

const std::vector<Value>& Value::Items() const {
  if (!IsList() && !IsNull()) FailExpecting("a list");
  return _items;
}

const std::vector<Value::Member>& Value::Members() const {
  if (!IsMap() && !IsNull()) FailExpecting("a map");
  return _members;
}

// The return type is deduced, so this must be defined above the methods that use it.
auto Value::KeyAt() const {
  return [this](size_t position) { return std::string_view(_members[position].key); };
}

const Value* Value::Find(std::string_view key) const {
  // Other kinds have no members, so the search finds nothing in them.
  const auto position = _index.Find(key, _members.size(), KeyAt());
  return position ? &_members[*position].value : nullptr;
}

const Value& Value::At(std::string_view key) const {
  if (!IsMap()) FailExpecting("a map");
  if (const Value* value = Find(key)) return *value;
  Fail(fmt::format("\"{}\" is missing", key));
}

Value& Value::Add(Value item) {
  _items.push_back(std::move(item));
  return *this;
}

Value& Value::Set(std::string key, Value value) {
  // A key that is already there keeps its place and takes the new value.
  if (const auto position = _index.Find(key, _members.size(), KeyAt())) {
    _members[*position].value = std::move(value);
    return *this;
  }
  _members.push_back({std::move(key), std::move(value)});
  // Comes after push_back, since the index is given the new size and reads keys from _members.
  _index.Appended(_members.size(), KeyAt());
  return *this;
}

}  // namespace Pelorix
