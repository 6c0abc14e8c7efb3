#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/key_index.h"
#include "engine/core/log.h"

namespace Pelorix {

// Data of the wrong form. Whoever knows the file adds its name.
class DataError : public EngineError {
 public:
  explicit DataError(const std::string& message, int line = 0) : EngineError(message), line(line) {}
  int line;
};

// A piece of parsed JSON or YAML. Maps keep their order, and find a member in constant time. Asking for the
// wrong kind throws DataError.
class Value {
 public:
  enum class Kind { Null, Bool, Integer, Real, Text, List, Map };

  Value();
  Value(bool value);
  Value(int value);
  Value(int64_t value);
  // Keeps the float's shortest decimal form: 0.1f is written as 0.1.
  Value(float value);
  Value(double value);
  Value(std::string text);
  Value(const char* text);
  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();
  static Value List();
  static Value Map();

  // Text that holds more than `mostValues` values (numbers, texts, lists, maps and the rest, each counted
  // once) throws DataError as soon as it is seen to: what it holds would cost far more memory than the text.
  static Value ParseJson(std::string_view text, size_t mostValues = std::numeric_limits<size_t>::max());
  static Value ParseYaml(const std::string& text);
  // Compact, with members in their order.
  std::string ToJson() const;
  // No less than the length of ToJson, found without making it, and so without the memory that it takes.
  size_t JsonLengthAtMost() const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::Null; }
  bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
  bool IsText() const { return _kind == Kind::Text; }
  bool IsList() const { return _kind == Kind::List; }
  bool IsMap() const { return _kind == Kind::Map; }

  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  double AsDouble() const;
  // A YAML number or flag also reads as the text it was written with.
  const std::string& AsText() const;

  // A list's items; null counts as an empty list.
  const std::vector<Value>& Items() const;
  // A map's members; null counts as an empty map.
  struct Member;
  const std::vector<Member>& Members() const;
  // Null when this is no map or has no such member.
  const Value* Find(std::string_view key) const;
  const Value& At(std::string_view key) const;

  Value& Add(Value item);
  Value& Set(std::string key, Value value);

  // Where it stood in its YAML file, from 1; otherwise 0.
  int Line() const { return _line; }
  [[noreturn]] void Fail(const std::string& message) const { throw DataError(message, _line); }

 private:
  friend class YamlReader;
  [[noreturn]] void FailExpecting(const char* what) const;
  auto KeyAt() const;

  Kind _kind = Kind::Null;
  int _line = 0;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::vector<Value> _items;
  std::vector<Member> _members;
  KeyIndex<std::string_view> _index;
};

struct Value::Member {
  std::string key;
  Value value;
};

}  // namespace Pelorix
