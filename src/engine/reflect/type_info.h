#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reflect/value.h"

// The untyped side of reflection. Game code uses Type<T> (type.h) and seldom needs anything here.
namespace Pelorix {

class Asset;
class Component;
class ContentCheck;
class SceneObject;

struct JsonOptions {
  // Writes each asset's class as "$type" and obeys it when reading. Only for files that the game wrote
  // itself.
  bool typeNames = false;
};

struct ReadContext {
  // The content file being read, where an unknown field is an error and assets are named. Empty for JSON.
  std::string file;
  // The object that paths start from.
  SceneObject* base = nullptr;
  // The top-level objects of the scene being read; null in a template.
  const std::vector<std::shared_ptr<SceneObject>>* sceneRoots = nullptr;
  JsonOptions json;
  // A save, which a newer version of the game may have written: an entry of a map whose key names no member
  // of its enum is left out, with a log line, where elsewhere it fails the read.
  bool leaveOutUnknownKeys = false;

  bool IsContent() const { return !file.empty(); }
};

// From each original to its clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

// How to handle the values of one C++ type.
struct Codec {
  const std::type_info& type;
  void (*read)(void* target, const Value& value, const ReadContext& context);
  Value (*write)(const void* source, const JsonOptions& options);
  void (*copy)(void* target, const void* source, const CloneMap& clones);
  void (*check)(const void* source, ContentCheck& check);
  // True for a reference that names nothing.
  bool (*isUnset)(const void* source);
};

struct FieldInfo {
  std::string name;
  // Of the member from the start of the class; for `set` and `get`, of the class that declared them.
  std::ptrdiff_t offset = 0;
  const Codec* codec = nullptr;
  bool required = false;
  // A field without a codec has one of these instead.
  std::function<void(void* object, const Value& value, const ReadContext& context)> set;
  std::function<Value(const void* object, const JsonOptions& options)> get;
};

struct ActionInfo {
  std::string name;
  // Null for an action without an argument.
  const std::type_info* argumentType = nullptr;
  // Null as well when content cannot write a constant of that type.
  const Codec* argumentCodec = nullptr;
  std::shared_ptr<void> (*makeArgument)() = nullptr;
  std::function<void(Object& target, const void* argument)> call;
};

// What a class said of itself in its Describe. `object` always points at the whole object of that class.
class TypeInfo {
 public:
  explicit TypeInfo(const std::type_info& type) : name(TypeName(type)) {}

  void Inherit(const TypeInfo& base, std::ptrdiff_t baseOffset);
  void AddField(const char* fieldName, std::ptrdiff_t offset, const Codec& codec, bool required);
  const ActionInfo* FindAction(std::string_view actionName) const;

  // Reads the members that the map has and leaves the others as they are.
  void Read(void* object, const Value& map, const ReadContext& context) const;
  void ReadField(void* object, const std::string& fieldName, const Value& value,
                 const ReadContext& context) const;
  Value Write(const void* object, const JsonOptions& options) const;
  void Copy(void* target, const void* source, const CloneMap& clones) const;
  void Check(const void* object, ContentCheck& check) const;

  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
};

// A component or asset class that content can name.
struct RegisteredType {
  const std::type_info& type;
  const TypeInfo& (*info)();
  Component* (*newComponent)();
  Asset* (*newAsset)();

  // Null when there is none.
  static const RegisteredType* Find(std::string_view name);
  static const RegisteredType* Find(const std::type_info& type);
  // Throws for a class that lacks its REGISTER_TYPE.
  static const RegisteredType& Of(const std::type_info& type);
  static bool Add(const RegisteredType& type);
};

}  // namespace Pelorix
