/*
 * Turns parsed values into the built-in field types and back, and does the coders' work that needs
 * no template. A read reports a wrong form through Value::Fail on the value at fault. Vectors,
 * turns and colours accept more forms than the one they are written in. The check functions report
 * to the ContentCheck passed in, and Remap serves copying, where a CloneMap tells which objects
 * have a clone.
 */
#include "engine/reflect/codec.h"

#include <charconv>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/reflect/content_check.h"
#include "engine/reflect/string_table.h"

namespace Pelorix::Codecs {
namespace {

// The position of a letter is its axis index, so a Vec3 uses the first three.
constexpr std::string_view kAxisNames = "xyzw";

// [x, y, z], {"x": …} as in saves, or one number for every axis.
template <class Vector>
void ReadVector(Vector& target, const Value& value) {
  if (value.IsNumber()) {
    target = Vector(value.AsFloat());
    return;
  }
  // Tested before the loop, so that at() below finds one item for each axis. A map skips the test,
  // as it may name only some axes.
  if (!value.IsMap() && Count(value.Items()) != Vector::length()) {
    value.Fail(fmt::format("expected {} numbers", Vector::length()));
  }
  for (int axis = 0; axis < Vector::length(); ++axis) {
    const Value* number = value.IsMap() ? value.Find(kAxisNames.substr(axis, 1)) : &value.Items().at(axis);
    // An axis that the map lacks keeps what target held: {"y": 2} read over (1, 1, 1) gives (1, 2,
    // 1).
    if (number) target[axis] = number->AsFloat();
  }
}

template <class Vector>
Value WriteVector(const Vector& source) {
  Value map = Value::Map();
  for (int axis = 0; axis < Vector::length(); ++axis)
    map.Set(std::string(1, kAxisNames.at(axis)), source[axis]);
  return map;
}

}  // namespace

void Read(bool& target, const Value& value) { target = value.AsBool(); }
void Read(int& target, const Value& value) { target = value.AsInt(); }
void Read(int64_t& target, const Value& value) { target = value.AsInt64(); }
void Read(uint32_t& target, const Value& value) { target = static_cast<uint32_t>(value.AsInt64()); }
void Read(float& target, const Value& value) { target = value.AsFloat(); }
void Read(double& target, const Value& value) { target = value.AsDouble(); }
void Read(std::string& target, const Value& value) { target = value.IsNull() ? "" : value.AsText(); }
void Read(Vec2& target, const Value& value) { ReadVector(target, value); }
void Read(Vec3& target, const Value& value) { ReadVector(target, value); }
void Read(Vec4& target, const Value& value) { ReadVector(target, value); }
void Read(Value& target, const Value& value) { target = value; }

// Starts from zero degrees, so a map that names only some axes leaves the others unturned,
// whatever target held before.
void Read(Quat& target, const Value& value) {
  // One number is a turn in the plane of the screen.
  Vec3 degrees(0, 0, value.IsNumber() ? value.AsFloat() : 0);
  if (!value.IsNumber()) ReadVector(degrees, value);
  target = FromEuler(degrees);
}

void Read(Color& target, const Value& value) {
  const std::string text = value.IsText() ? value.AsText() : "";
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // Seven characters are #RRGGBB, nine add the alpha. The end must be reached, since from_chars
  // stops quietly at the first character that is no hex digit.
  if ((text.size() != 7 && text.size() != 9) || !text.starts_with('#') ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    value.Fail("expected a colour in quotes, such as \"#22A7DB\"");
  }
  // The alpha is the lowest byte: "#22A7DB80" gives the colour 0x22A7DB after the shift and an
  // alpha of 128 / 255, about 0.5.
  target = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, float(bits & 0xFF) / 255);
}

void Read(DateTime& target, const Value& value) {
  const auto parsed = DateTime::Parse(value.AsText());
  if (!parsed) value.Fail("expected a date and time");
  target = *parsed;
}

Value Write(uint32_t source) { return int64_t{source}; }
Value Write(const Vec2& source) { return WriteVector(source); }
Value Write(const Vec3& source) { return WriteVector(source); }
Value Write(const Vec4& source) { return WriteVector(source); }
Value Write(const Quat& source) { return WriteVector(ToEuler(source)); }
Value Write(const DateTime& source) { return source.ToIso(); }

Value Write(const Color& source) {
  const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(source.r), byte(source.g), byte(source.b),
                     byte(source.a));
}

int ReadEnum(const EnumTable& table, const Value& value) {
  // A number passes as it is; only text is looked up in the table.
  if (!value.IsText()) return value.AsInt();
  if (const auto number = table.ValueOf(value.AsText())) return *number;
  if (const auto number = table.ValueOf(value.AsText(), true)) return *number;
  value.Fail(fmt::format("{} has no member \"{}\"", table.Name(), value.AsText()));
}

bool KeepsKey(const EnumTable& table, const Value& key, const ReadContext& context) {
  // An unknown name is kept too unless the context leaves such keys out, and ReadEnum then refuses
  // it. A key that is a number passes, as ReadEnum takes numbers directly.
  if (!context.leaveOutUnknownKeys || !key.IsText() || table.ValueOf(key.AsText()) ||
      table.ValueOf(key.AsText(), true))
    return true;
  Log::Warning("An entry for \"{}\", which {} has no member for, is left out", key.AsText(), table.Name());
  return false;
}

Value KeyAsValue(const std::string& key) {
  // "12" becomes the number 12, so a key can go through the same coder as a value; "DuelWin" stays
  // text.
  const auto number = ParseInteger(key);
  return number ? Value(*number) : Value(key);
}

void CheckText(const std::string& text, ContentCheck& check) {
  // The prefix alone marks a string as a text key; other strings pass.
  if (text.starts_with("loc_") && !StringTable::Contains(text)) check.Problem("there is no text " + text);
}

AnyRef Remap(const AnyRef& ref, const CloneMap& clones) {
  // A target without a clone lies outside what is copied, so the copy goes on pointing at the
  // original.
  const auto clone = clones.find(ref.Target());
  return clone == clones.end() ? ref : AnyRef(clone->second);
}

// Only records the target; ContentCheck::IsReferenced answers from these records later.
void CheckRef(const AnyRef& ref, ContentCheck& check) { check.NoteReference(ref); }

}  // namespace Pelorix::Codecs
