/*
 * Builds a lookup table from the member list that the enum macros keep as text, numbering as the
 * language does: "None = -1, Sunny, Stormy = 10" gives -1, 0 and 10. The names are views into that
 * text, so it must outlive the table.
 */
#include "engine/core/enum.h"

#include "engine/core/format.h"

namespace Pelorix {

EnumTable::EnumTable(EnumSource source) : _name(source.name) {
  int next = 0;
  for (std::string_view rest = source.members; !Trim(rest).empty();) {
    const std::string_view member = rest.substr(0, rest.find(','));
    rest.remove_prefix(std::min(member.size() + 1, rest.size()));
    const size_t equals = member.find('=');
    if (equals != std::string_view::npos) {
      // Throws std::bad_optional_access when the value is not a plain decimal number.
      next = static_cast<int>(ParseInteger(Trim(member.substr(equals + 1))).value());
    }
    _members.push_back({Trim(member.substr(0, equals)), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  // When members share a value, the first one declared gives the name.
  for (const Member& member : _members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name, bool ignoreCase) const {
  for (const Member& member : _members) {
    if (ignoreCase ? ToLower(member.name) == ToLower(name) : member.name == name) return member.value;
  }
  return std::nullopt;
}

}  // namespace Pelorix
