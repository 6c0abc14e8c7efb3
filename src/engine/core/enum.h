#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares an `enum class` that knows its members' names. Values must be plain decimal numbers.
//   NAMED_ENUM(Weather, None = -1, Sunny, Stormy = 10);
// NESTED_ENUM does the same inside a class. Both make the enum readable from content and printable with fmt.
#define NAMED_ENUM(Name, ...)                                                          \
  enum class Name : int { __VA_ARGS__ };                                               \
  constexpr ::Pelorix::EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; } \
  static_assert(true)

#define NESTED_ENUM(Name, ...)                                                                \
  enum class Name : int { __VA_ARGS__ };                                                      \
  friend constexpr ::Pelorix::EnumSource SourceOfEnum(Name) { return {#Name, #__VA_ARGS__}; } \
  static_assert(true)

namespace Pelorix {

struct EnumSource {
  const char* name;
  const char* members;
};

// The members of one enum, in declaration order.
class EnumTable {
 public:
  struct Member {
    std::string_view name;
    int value;
  };

  explicit EnumTable(EnumSource source);

  std::string_view Name() const { return _name; }
  const std::vector<Member>& Members() const { return _members; }
  // The number's decimal text when no member has it.
  std::string NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name, bool ignoreCase = false) const;

 private:
  std::string_view _name;
  std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) { SourceOfEnum(value); };

template <class E>
const EnumTable& EnumTableOf() {
  static const EnumTable table(SourceOfEnum(E{}));
  return table;
}

template <class E>
std::string EnumName(E value) {
  return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  const auto value = EnumTableOf<E>().ValueOf(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order.
template <class E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& member : EnumTableOf<E>().Members()) values.push_back(static_cast<E>(member.value));
  return values;
}

}  // namespace Pelorix

template <Pelorix::NamedEnum E>
struct fmt::formatter<E, char> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(E value, Context& context) const {
    return fmt::formatter<fmt::string_view>::format(Pelorix::EnumName(value), context);
  }
};
