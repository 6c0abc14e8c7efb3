/*
 * Maps each supported field type at compile time to a Coder, which reads it from a Value, writes
 * it as one, copies it and checks it. Concepts pick the specialisation. Coders of containers and
 * nullable holders call the coder of their element, so nested types need no further code, and
 * described records go through TypeOf. kCodecOf wraps a Coder in plain function pointers on void*,
 * which lets untemplated code handle a field without knowing its type. FromValue, FromJson and
 * ToJson are the entry points for a single value.
 */
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/shared.h"
#include "engine/reflect/asset.h"
#include "engine/reflect/type_info.h"

// The field types that reflection knows: flags, numbers, text, named enums, vectors, Quat (Euler degrees),
// Color, DateTime, Value, Ref, Shared, std::vector, std::optional, std::pair, OrderedMap, any record with a
// Describe, and any class that converts itself through `static T FromValue(const Value&)` and `Value
// ToValue() const`.
namespace Pelorix {

// Declared here because the coder for described records calls it.
template <class T>
const TypeInfo& TypeOf();

// The parts that need no template, so that they are compiled once.
namespace Codecs {

// These overloads double as the list of built-in types, since BuiltInValue asks whether one of
// them fits. The target is a non-const reference, so no conversion helps: a short or an enum does
// not pass for an int.
void Read(bool& target, const Value& value);
void Read(int& target, const Value& value);
void Read(int64_t& target, const Value& value);
void Read(uint32_t& target, const Value& value);
void Read(float& target, const Value& value);
void Read(double& target, const Value& value);
void Read(std::string& target, const Value& value);
void Read(Vec2& target, const Value& value);
void Read(Vec3& target, const Value& value);
void Read(Vec4& target, const Value& value);
void Read(Quat& target, const Value& value);
void Read(Color& target, const Value& value);
void Read(DateTime& target, const Value& value);
void Read(Value& target, const Value& value);

// Needed only for types that do not convert to Value by themselves; the coder returns the others
// directly.
Value Write(uint32_t source);
Value Write(const Vec2& source);
Value Write(const Vec3& source);
Value Write(const Vec4& source);
Value Write(const Quat& source);
Value Write(const Color& source);
Value Write(const DateTime& source);

int ReadEnum(const EnumTable& table, const Value& value);
// False, with a log line, for a map's key that names no member while the context leaves such entries out.
bool KeepsKey(const EnumTable& table, const Value& key, const ReadContext& context);
// A map's key as the value it stands for: a number where it looks like one.
Value KeyAsValue(const std::string& key);
void CheckText(const std::string& text, ContentCheck& check);

using ObjectTest = bool (*)(Object& object);
// The class test is a plain function pointer, so a template can supply it while this function
// stays untemplated.
AnyRef ReadRef(const Value& value, const ReadContext& context, const std::type_info& type,
               ObjectTest matches);
AnyRef Remap(const AnyRef& ref, const CloneMap& clones);
void CheckRef(const AnyRef& ref, ContentCheck& check);

Shared<Asset> ReadAsset(const Value& value, const ReadContext& context, const AssetKind& kind);
Value WriteAsset(const Asset* asset, const JsonOptions& options);
void CheckAsset(const Asset* asset, ContentCheck& check);
void CheckAssetName(const std::string& name, const AssetKind& kind, ContentCheck& check);
// The list with each "folder/*" replaced by the names of that folder's assets.
Value ExpandAssetList(const Value& list);

}  // namespace Codecs

// Codecs::Read is a qualified name, so an overload counts only if it is declared above this point.
template <class T>
concept BuiltInValue = requires(T& target, const Value& value) { Codecs::Read(target, value); };
template <class T>
concept SelfConverting = requires(const Value& value) { T::FromValue(value); };
// An inherited Describe counts too, so a class derived from Asset passes even without its own.
template <class T>
concept Described = requires { &T::Describe; };

// Reads, writes, copies and checks a T. Specialise it for a type that needs more than FromValue can do.
template <class T>
struct Coder;

// Base for types whose plain assignment is a full copy, so that the CloneMap is not needed.
template <class T>
struct PlainCoder {
  static void Copy(T& target, const T& source, const CloneMap&) { target = source; }
  static void Check(const T& source, ContentCheck& check) {
    // Strings are tested as text keys. Another type's own Check(ContentCheck&) runs if it has one,
    // as AssetReference does; a type with neither has nothing to check.
    if constexpr (std::is_same_v<T, std::string>) {
      Codecs::CheckText(source, check);
    } else if constexpr (requires { source.Check(check); }) {
      source.Check(check);
    }
  }
};

template <BuiltInValue T>
struct Coder<T> : PlainCoder<T> {
  static void Read(T& target, const Value& value, const ReadContext&) { Codecs::Read(target, value); }
  static Value Write(const T& source, const JsonOptions&) {
    if constexpr (std::is_convertible_v<T, Value>) {
      return source;
    } else {
      return Codecs::Write(source);
    }
  }
};

template <NamedEnum T>
struct Coder<T> : PlainCoder<T> {
  static void Read(T& target, const Value& value, const ReadContext&) {
    target = static_cast<T>(Codecs::ReadEnum(EnumTableOf<T>(), value));
  }
  // Written as its number, though content may name the member; ReadEnum takes both. As a map key
  // it is written by name instead, through KeyText.
  static Value Write(T source, const JsonOptions&) { return static_cast<int>(source); }
};

template <SelfConverting T>
struct Coder<T> : PlainCoder<T> {
  static void Read(T& target, const Value& value, const ReadContext&) { target = T::FromValue(value); }
  static Value Write(const T& source, const JsonOptions&) {
    // ToValue is optional: a class without it can be read, but writes an empty Value.
    if constexpr (requires { source.ToValue(); }) {
      return source.ToValue();
    } else {
      return {};
    }
  }
};

// Without the exclusion, a class with both Describe and FromValue would match two specialisations
// and not compile. FromValue wins.
template <Described T>
  requires(!SelfConverting<T>)
struct Coder<T> {
  static void Read(T& target, const Value& value, const ReadContext& context) {
    TypeOf<T>().Read(&target, value, context);
  }
  static Value Write(const T& source, const JsonOptions& options) {
    return TypeOf<T>().Write(&source, options);
  }
  static void Copy(T& target, const T& source, const CloneMap& clones) {
    TypeOf<T>().Copy(&target, &source, clones);
  }
  static void Check(const T& source, ContentCheck& check) { TypeOf<T>().Check(&source, check); }
};

template <class T>
struct Coder<Ref<T>> {
  // Assigned through the AnyRef base, since ReadRef knows T only by its type_info and by Matches.
  static void Read(Ref<T>& target, const Value& value, const ReadContext& context) {
    static_cast<AnyRef&>(target) = Codecs::ReadRef(value, context, typeid(T), &Matches);
  }
  // A reference has no written form; an empty Value takes its place.
  static Value Write(const Ref<T>&, const JsonOptions&) { return {}; }
  static void Copy(AnyRef& target, const AnyRef& source, const CloneMap& clones) {
    target = Codecs::Remap(source, clones);
  }
  static void Check(const AnyRef& source, ContentCheck& check) { Codecs::CheckRef(source, check); }
  static bool IsUnset(const AnyRef& source) { return !source; }
  // A class derived from T passes as well.
  static bool Matches(Object& object) { return dynamic_cast<T*>(&object) != nullptr; }
};

// A shared asset: content names it or writes it in place, and copies go on sharing it.
template <class T>
  requires std::is_base_of_v<Asset, T>
struct Coder<Shared<T>> {
  // AssetKind carries the class and its optional LoadByName into the untemplated ReadAsset, and
  // As<T>() brings the result back to the wanted type.
  static void Read(Shared<T>& target, const Value& value, const ReadContext& context) {
    target = Codecs::ReadAsset(value, context, AssetKind::Of<T>()).template As<T>();
  }
  static Value Write(const Shared<T>& source, const JsonOptions& options) {
    return Codecs::WriteAsset(source.Get(), options);
  }
  static void Copy(Shared<T>& target, const Shared<T>& source, const CloneMap&) { target = source; }
  static void Check(const Shared<T>& source, ContentCheck& check) { Codecs::CheckAsset(source.Get(), check); }
  static bool IsUnset(const Shared<T>& source) { return !source; }
  static constexpr bool kNamesAsset = true;
};

// A value that may be null, and that a copy gets its own of.
template <class Holder, class T>
struct NullableCoder {
  // The holder gets a fresh T first, so members that the value lacks take T's defaults and not
  // what target held before. For std::optional<AssetReference<T>>, null gives no reference at all,
  // while empty text gives one that names nothing.
  static void Read(Holder& target, const Value& value, const ReadContext& context) {
    target = value.IsNull() ? Holder() : Coder<Holder>::Make();
    if (target) Coder<T>::Read(*target, value, context);
  }
  static Value Write(const Holder& source, const JsonOptions& options) {
    return source ? Coder<T>::Write(*source, options) : Value();
  }
  // Two holders that shared one T in the source have separate copies afterwards. The inner Copy
  // gets the clones, so references inside T are remapped.
  static void Copy(Holder& target, const Holder& source, const CloneMap& clones) {
    target = source ? Coder<Holder>::Make() : Holder();
    if (source) Coder<T>::Copy(*target, *source, clones);
  }
  static void Check(const Holder& source, ContentCheck& check) {
    if (source) Coder<T>::Check(*source, check);
  }
};

// Serves classes that are no Asset. For assets the specialisation above is more constrained and
// wins.
template <class T>
struct Coder<Shared<T>> : NullableCoder<Shared<T>, T> {
  static Shared<T> Make() { return MakeShared<T>(); }
};

template <class T>
struct Coder<std::optional<T>> : NullableCoder<std::optional<T>, T> {
  static std::optional<T> Make() { return T{}; }
};

template <class T>
struct Coder<std::vector<T>> {
  static void Read(std::vector<T>& target, const Value& value, const ReadContext& context) {
    // Only content may stand a whole folder in for its assets; any other source is read as it
    // stands. The expansion comes first, so that target gets one item for each name.
    if constexpr (requires { Coder<T>::kNamesAsset; }) {
      if (context.IsContent()) return ReadItems(target, Codecs::ExpandAssetList(value), context);
    }
    ReadItems(target, value, context);
  }
  static Value Write(const std::vector<T>& source, const JsonOptions& options) {
    Value list = Value::List();
    for (const T& item : source) list.Add(Coder<T>::Write(item, options));
    return list;
  }
  // Target must not be the source itself, since it is cleared before the source is read. Items go
  // through their coder because plain assignment would leave references on the originals.
  static void Copy(std::vector<T>& target, const std::vector<T>& source, const CloneMap& clones) {
    target.clear();
    for (const T& original : source) {
      T item{};
      Coder<T>::Copy(item, original, clones);
      target.push_back(std::move(item));
    }
  }
  static void Check(const std::vector<T>& source, ContentCheck& check) {
    for (const T& item : source) Coder<T>::Check(item, check);
  }

 private:
  // Replaces the list. Each item is read into a local variable, which also suits
  // std::vector<bool>, whose elements give no bool& to read into. If an item throws, those before
  // it remain in target.
  static void ReadItems(std::vector<T>& target, const Value& list, const ReadContext& context) {
    target.clear();
    for (const Value& value : list.Items()) {
      T item{};
      Coder<T>::Read(item, value, context);
      target.push_back(std::move(item));
    }
  }
};

// {"Key": …, "Value": …}; content may also write [key, value].
template <class K, class V>
struct Coder<std::pair<K, V>> {
  static void Read(std::pair<K, V>& target, const Value& value, const ReadContext& context) {
    // Only a list of exactly two is the short form: ["gold", 5] gives "gold" as first and 5 as
    // second. Any other value is asked for the named members.
    const bool isShort = value.IsList() && value.Items().size() == 2;
    Coder<K>::Read(target.first, isShort ? value.Items().front() : value.At("Key"), context);
    Coder<V>::Read(target.second, isShort ? value.Items().back() : value.At("Value"), context);
  }
  static Value Write(const std::pair<K, V>& source, const JsonOptions& options) {
    Value map = Value::Map();
    map.Set("Key", Coder<K>::Write(source.first, options))
        .Set("Value", Coder<V>::Write(source.second, options));
    return map;
  }
  static void Copy(std::pair<K, V>& target, const std::pair<K, V>& source, const CloneMap& clones) {
    Coder<K>::Copy(target.first, source.first, clones);
    Coder<V>::Copy(target.second, source.second, clones);
  }
  static void Check(const std::pair<K, V>& source, ContentCheck& check) {
    Coder<K>::Check(source.first, check);
    Coder<V>::Check(source.second, check);
  }
};

// Keys are text, whole numbers, or enums by member name.
template <class K, class V>
struct Coder<OrderedMap<K, V>> {
  static void Read(OrderedMap<K, V>& target, const Value& value, const ReadContext& context) {
    target.clear();
    for (const auto& member : value.Members()) {
      K key{};
      // Text keys are taken literally, so "12" stays text. For an int key KeyAsValue makes it the
      // number 12, which the coder of K can read.
      if constexpr (std::is_same_v<K, std::string>) {
        key = member.key;
      } else {
        const Value keyValue = Codecs::KeyAsValue(member.key);
        if constexpr (NamedEnum<K>) {
          // Skipped before target[key] is reached, as that would add an entry.
          if (!Codecs::KeepsKey(EnumTableOf<K>(), keyValue, context)) continue;
        }
        Coder<K>::Read(key, keyValue, context);
      }
      // Filled in place. An enum's name and its number are the same key, so the later of two such
      // entries is read over the earlier.
      Coder<V>::Read(target[key], member.value, context);
    }
  }
  static Value Write(const OrderedMap<K, V>& source, const JsonOptions& options) {
    Value map = Value::Map();
    for (const auto& [key, item] : source) map.Set(KeyText(key), Coder<V>::Write(item, options));
    return map;
  }
  // Keys are taken over unchanged; only the items go through their coder.
  static void Copy(OrderedMap<K, V>& target, const OrderedMap<K, V>& source, const CloneMap& clones) {
    target.clear();
    for (const auto& [key, item] : source) Coder<V>::Copy(target[key], item, clones);
  }
  static void Check(const OrderedMap<K, V>& source, ContentCheck& check) {
    for (const auto& [key, item] : source) Coder<V>::Check(item, check);
  }

 private:
  // Reverses the key step in Read, so that a written map can be read again. A key that is neither
  // a named enum nor an integer must convert to std::string.
  static std::string KeyText(const K& key) {
    if constexpr (NamedEnum<K>) {
      return EnumName(key);
    } else if constexpr (std::is_integral_v<K>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }
};

// The general Coder is declared but not defined, and sizeof fails on an incomplete type, so a type
// without a specialisation gives false. A specialisation must be declared before this is first
// asked of its type.
template <class T>
concept Reflected = requires { sizeof(Coder<T>); };

// The entries follow the order of Codec's members. Each void* must point at the T itself, since a
// cast from void* cannot adjust the address of a base or derived class.
template <class T>
inline constexpr Codec kCodecOf{
    typeid(T),
    [](void* target, const Value& value, const ReadContext& context) {
      Coder<T>::Read(*static_cast<T*>(target), value, context);
    },
    [](const void* source, const JsonOptions& options) {
      return Coder<T>::Write(*static_cast<const T*>(source), options);
    },
    [](void* target, const void* source, const CloneMap& clones) {
      Coder<T>::Copy(*static_cast<T*>(target), *static_cast<const T*>(source), clones);
    },
    [](const void* source, ContentCheck& check) { Coder<T>::Check(*static_cast<const T*>(source), check); },
    [](const void* source) {
      // Of the coders in this header, only those of Ref and of shared assets have an IsUnset. An
      // empty optional or a null Shared of another class reports false, as null is an ordinary
      // value there.
      if constexpr (requires(const T& value) { Coder<T>::IsUnset(value); }) {
        return Coder<T>::IsUnset(*static_cast<const T*>(source));
      } else {
        return false;
      }
    }};

// Members that the value lacks keep their defaults and unknown ones are ignored; the wrong form throws
// DataError.
template <class T>
T FromValue(const Value& value, const JsonOptions& options = {}) {
  // Only json is set; the rest of the context keeps its defaults.
  T result{};
  Coder<T>::Read(result, value, ReadContext{.json = options});
  return result;
}

template <class T>
T FromJson(std::string_view json, const JsonOptions& options = {}) {
  return FromValue<T>(Value::ParseJson(json), options);
}

template <class T>
std::string ToJson(const T& source, const JsonOptions& options = {}) {
  return Coder<T>::Write(source, options).ToJson();
}

}  // namespace Pelorix
