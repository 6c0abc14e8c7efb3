#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/reflect/value.h"

namespace Pelorix {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t kDeepestNesting = 100;

// Builds a Value straight from the parser's events: the library's own ordered objects look each key up one
// by one, which makes a long file take time with the square of its length. A key that is given twice keeps
// its first place and its last value.
class JsonReader {
 public:
  explicit JsonReader(size_t mostValues) : _valuesLeft(mostValues) {}
  Value TakeResult() { return std::move(_result); }

  bool null() { return Finish({}); }
  bool boolean(bool value) { return Finish(value); }
  bool number_integer(Json::number_integer_t number) { return Finish(int64_t{number}); }
  bool number_unsigned(Json::number_unsigned_t number) {
    if (std::in_range<int64_t>(number)) return Finish(static_cast<int64_t>(number));
    return Finish(static_cast<double>(number));
  }
  bool number_float(Json::number_float_t number, const Json::string_t&) { return Finish(number); }
  bool string(Json::string_t& text) { return Finish(std::move(text)); }
  // Only the binary formats have these.
  bool binary(Json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Value::Map()); }
  bool key(Json::string_t& key) {
    _keys.back() = std::move(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(size_t) { return Open(Value::List()); }
  bool end_array() { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) {
    throw DataError("malformed JSON");
  }

 private:
  bool Open(Value container) {
    if (_open.size() >= kDeepestNesting) throw DataError("the JSON is nested too deeply");
    Count();
    _open.push_back(std::move(container));
    _keys.emplace_back();
    return true;
  }

  bool Close() {
    Value closed = std::move(_open.back());
    _open.pop_back();
    _keys.pop_back();
    return Finish(std::move(closed));
  }

  void Count() {
    if (_valuesLeft-- == 0) throw DataError("the JSON holds too many values");
  }

  // A container is counted when it opens.
  bool Finish(Value value) {
    if (!value.IsList() && !value.IsMap()) Count();
    if (_open.empty()) {
      _result = std::move(value);
    } else if (_open.back().IsList()) {
      _open.back().Add(std::move(value));
    } else {
      _open.back().Set(std::move(_keys.back()), std::move(value));
    }
    return true;
  }

  size_t _valuesLeft;
  std::vector<Value> _open;
  // The key of the member being read in each open map.
  std::vector<std::string> _keys;
  Value _result;
};

// The length of the well-formed UTF-8 character that starts there, as the library checks it (no overlong
// forms, surrogates or code points past U+10FFFF); 0 for none.
size_t Utf8SequenceAt(std::string_view text, size_t at) {
  const auto byteAt = [&](size_t place) {
    return place < text.size() ? static_cast<unsigned char>(text[place]) : 0u;
  };
  const unsigned lead = byteAt(at);
  size_t length = 0;
  unsigned least = 0x80;
  unsigned most = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) least = 0xA0;
    if (lead == 0xED) most = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) least = 0x90;
    if (lead == 0xF4) most = 0x8F;
  } else {
    return 0;
  }
  for (size_t place = 1; place < length; ++place) {
    const unsigned next = byteAt(at + place);
    if (next < (place == 1 ? least : 0x80) || next > (place == 1 ? most : 0xBF)) return 0;
  }
  return length;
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
      // The keys differ already, and the library's own insertion would look each up one by one.
      for (const auto& member : value.Members())
        json.get_ref<Json::object_t&>().emplace_back(member.key, ToLibrary(member.value));
      break;
  }
  return json;
}

}  // namespace

Value Value::ParseJson(std::string_view text, size_t mostValues) {
  JsonReader reader(mostValues);
  try {
    if (!Json::sax_parse(text, &reader)) throw DataError("malformed JSON");
  } catch (const Json::exception&) {
    throw DataError("malformed JSON");
  }
  return reader.TakeResult();
}

size_t Value::JsonLengthAtMost() const {
  // Written the shortest way that reads back the same, as the library does, which may add ".0"; or as a text.
  const auto realLength = [](double number) {
    return std::isfinite(number) ? fmt::formatted_size("{}", number) + 2 : std::strlen("\"-Infinity\"");
  };
  const auto textLength = [](const std::string& text) {
    size_t length = 2;
    for (size_t at = 0; at < text.size();) {
      const auto byte = static_cast<unsigned char>(text[at]);
      if (byte < 0x80) {
        // An escape, or the character itself.
        length += byte < 0x20 ? 6 : byte == '"' || byte == '\\' ? 2 : 1;
        ++at;
      } else if (const size_t sequence = Utf8SequenceAt(text, at)) {
        length += sequence;
        at += sequence;
      } else {
        // A broken sequence is written as a replacement character, of three bytes, for one byte or more.
        length += 3;
        ++at;
      }
    }
    return length;
  };
  switch (GetKind()) {
    case Kind::Null:
      return 4;
    case Kind::Bool:
      return 5;
    case Kind::Integer:
      return fmt::formatted_size("{}", AsInt64());
    case Kind::Real:
      return realLength(AsDouble());
    case Kind::Text:
      return textLength(AsText());
    case Kind::List: {
      size_t length = 2 + Items().size();
      for (const Value& item : Items()) length += item.JsonLengthAtMost();
      return length;
    }
    case Kind::Map: {
      size_t length = 2 + Members().size();
      for (const auto& member : Members())
        length += textLength(member.key) + 1 + member.value.JsonLengthAtMost();
      return length;
    }
  }
  return 0;
}

std::string Value::ToJson() const {
  return ToLibrary(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Pelorix
