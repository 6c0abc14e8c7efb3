/*
 * Carries out what a Describe recorded: each operation walks the list of fields, finds the member
 * at its offset from the object's address and hands it to the field's codec or function. Reading
 * goes map first, so members missing from the map are left alone, while writing, copying and
 * checking go through the fields in order. The registry beside it is filled by Add and searched by
 * name or by C++ type.
 */
#include "engine/reflect/type_info.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "engine/reflect/content_check.h"

namespace Pelorix {
namespace {

struct Registry {
  // A node-based map, so the addresses that byName keeps into it stay valid as more classes are
  // added.
  std::unordered_map<std::type_index, RegisteredType> byType;
  // Null for a name that two classes have.
  std::map<std::string, const RegisteredType*, std::less<>> byName;
};

Registry& TheRegistry() {
  // Made at first use, because registration runs in static initialisers whose order across source
  // files is not fixed. It is never deleted, so it outlives all other statics.
  static auto& registry = *new Registry();
  return registry;
}

void* MemberOf(void* object, const FieldInfo& field) { return static_cast<char*>(object) + field.offset; }

const void* MemberOf(const void* object, const FieldInfo& field) {
  return static_cast<const char*>(object) + field.offset;
}

}  // namespace

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t baseOffset) {
  // A member 8 bytes into a base that starts 16 bytes into this class gets offset 24. Setters and
  // computed fields go from 0 to 16, which gives their functions the base pointer they cast to.
  for (const FieldInfo& field : base.fields) fields.emplace_back(field).offset += baseOffset;
  actions.insert(actions.end(), base.actions.begin(), base.actions.end());
}

void TypeInfo::AddField(const char* fieldName, std::ptrdiff_t offset, const Codec& codec, bool required) {
  fields.push_back({.name = fieldName, .offset = offset, .codec = &codec, .required = required});
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  // From the back, so that a class's own action hides its base's.
  const auto found = std::ranges::find(actions.rbegin(), actions.rend(), actionName, &ActionInfo::name);
  return found == actions.rend() ? nullptr : &*found;
}

void TypeInfo::Read(void* object, const Value& map, const ReadContext& context) const {
  for (const auto& [key, value] : map.Members()) {
    if (key != "$type") ReadField(object, key, value, context);
  }
}

void TypeInfo::ReadField(void* object, const std::string& fieldName, const Value& value,
                         const ReadContext& context) const {
  const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
  if (field == fields.end()) {
    // Other JSON may hold fields that this class does not know; they are skipped.
    if (!context.IsContent()) return;
    std::string known;
    for (const FieldInfo& other : fields) known += " " + other.name;
    value.Fail(fmt::format("{} has no field \"{}\"; it has:{}", name, fieldName, known));
  }
  try {
    // A computed field has neither codec nor `set`, so its value is passed over here.
    if (field->codec) field->codec->read(MemberOf(object, *field), value, context);
    if (field->set) field->set(MemberOf(object, *field), value, context);
  } catch (const DataError& error) {
    // DataError derives from EngineError and so must be caught first. The innermost known line is
    // kept, while each level puts its own class and field in front of the message.
    throw DataError(fmt::format("{}.{}: {}", name, fieldName, error.what()),
                    error.line ? error.line : value.Line());
  } catch (const EngineError& error) {
    value.Fail(fmt::format("{}.{}: {}", name, fieldName, error.what()));
  }
}

Value TypeInfo::Write(const void* object, const JsonOptions& options) const {
  Value map = Value::Map();
  for (const FieldInfo& field : fields) {
    if (field.codec) map.Set(field.name, field.codec->write(MemberOf(object, field), options));
    if (field.get) map.Set(field.name, field.get(MemberOf(object, field), options));
  }
  return map;
}

void TypeInfo::Copy(void* target, const void* source, const CloneMap& clones) const {
  for (const FieldInfo& field : fields) {
    if (field.codec) field.codec->copy(MemberOf(target, field), MemberOf(source, field), clones);
  }
}

void TypeInfo::Check(const void* object, ContentCheck& check) const {
  for (const FieldInfo& field : fields) {
    if (!field.codec) continue;
    check.EnterField(field.name);
    if (field.required && field.codec->isUnset(MemberOf(object, field))) check.Problem("must be set");
    field.codec->check(MemberOf(object, field), check);
    check.LeaveField();
  }
}

const RegisteredType* RegisteredType::Find(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  if (found == TheRegistry().byName.end()) return nullptr;
  // A shared name fails only when it is looked up; both classes can still be found by type.
  if (!found->second) throw DataError(fmt::format("two classes are called {}", name));
  return found->second;
}

const RegisteredType* RegisteredType::Find(const std::type_info& type) {
  const auto found = TheRegistry().byType.find(type);
  return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

const RegisteredType& RegisteredType::Of(const std::type_info& type) {
  if (const RegisteredType* registered = Find(type)) return *registered;
  throw EngineError(fmt::format("{} lacks its REGISTER_TYPE", TypeName(type)));
}

bool RegisteredType::Add(const RegisteredType& type) {
  const auto [added, isNewType] = TheRegistry().byType.emplace(type.type, type);
  const auto [named, isNewName] = TheRegistry().byName.emplace(TypeName(type.type), &added->second);
  // Adding the same class again changes nothing. A second class of that name clears the entry, and
  // a third leaves it null.
  if (isNewType && !isNewName) named->second = nullptr;
  return true;
}

}  // namespace Pelorix
