#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/shared.h"

namespace Pelorix {

class ContentCheck;
template <class T>
class Type;

// Data that content names: tuning, a model, a picture, a sound. Its name is its path under content/ without
// the extension. It is read from YAML through its Describe, unless the class has a
//   static Shared<T> LoadByName(const std::string& name);  // throws EngineError
// Either way it is loaded once and then shared.
class Asset {
 public:
  virtual ~Asset() = default;

  static void Describe(Type<Asset>&) {}

  // "config/rewards/duels:DuelWin"
  const std::string& AssetPath() const { return _assetPath; }
  // "DuelWin"
  std::string AssetName() const;
  void SetAssetPath(std::string path) { _assetPath = std::move(path); }

  // Runs once the fields are read or copied. Throw DataError to refuse them.
  virtual void Loaded() {}
  // Runs in the content check only, so it may be slow.
  virtual void Check(ContentCheck&) const {}

 private:
  std::string _assetPath;
};

// What the loader needs to know of the class that an asset is wanted as.
struct AssetKind {
  const std::type_info& type;
  bool (*matches)(const Asset& asset);
  Shared<Asset> (*loadByName)(const std::string& name);

  template <class T>
  static const AssetKind& Of() {
    static constexpr AssetKind kind{typeid(T), &Matches<T>, LoaderOf<T>()};
    return kind;
  }

 private:
  template <class T>
  static bool Matches(const Asset& asset) {
    return dynamic_cast<const T*>(&asset) != nullptr;
  }
  template <class T>
  static constexpr auto LoaderOf() -> Shared<Asset> (*)(const std::string&) {
    if constexpr (requires { &T::LoadByName; }) {
      return [](const std::string& name) -> Shared<Asset> { return T::LoadByName(name); };
    } else {
      return nullptr;
    }
  }
};

class Assets {
 public:
  // An asset that is missing or malformed is logged as a fault and comes back empty.
  template <class T>
  static Shared<T> Load(const std::string& name) {
    return TryLoad(name, AssetKind::Of<T>()).template As<T>();
  }

  // A deep copy under the same name; the assets that it names stay shared.
  template <class T>
  static Shared<T> Copy(const Shared<T>& asset) {
    return asset ? CopyAny(*asset).template As<T>() : nullptr;
  }

  static bool IsLoaded(const std::string& name, const AssetKind& kind);
  static Shared<Asset> TryLoad(const std::string& name, const AssetKind& kind);
  // Throws EngineError instead of logging.
  static Shared<Asset> LoadOrThrow(const std::string& name, const AssetKind& kind);
  // Every asset of a folder ("config/items") or a collection file, in file order.
  static std::vector<std::string> NamesIn(const std::string& folderOrFile,
                                          const std::string& extension = ".yaml");

 private:
  static Shared<Asset> CopyAny(const Asset& asset);
};

// Tells the content check what the files of a folder are. Define one beside the class:
//   const AssetFolder kModels("models", AssetKind::Of<Model>());
struct AssetFolder {
  AssetFolder(const char* folder, const AssetKind& kind, const char* extension = ".yaml");
  static const std::vector<const AssetFolder*>& All();

  const char* folder;
  const AssetKind& kind;
  const char* extension;
};

}  // namespace Pelorix
