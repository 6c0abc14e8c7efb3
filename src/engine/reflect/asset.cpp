/*
 * Loads assets by name, builds them through their registered types and keeps them in one library.
 * LoadOrThrow answers from the library or calls ReadUncached, which uses the kind's own loader or
 * finds the fields in a YAML file for Build. ReadAsset calls LoadOrThrow in turn for an asset
 * given by name, so loads can nest, and the set of keys being loaded stops a cycle. The library
 * has no lock, so loading belongs on one thread.
 */
#include "engine/reflect/asset.h"

#include <map>
#include <set>
#include <typeindex>

#include "engine/reflect/codec.h"
#include "engine/reflect/content.h"
#include "engine/reflect/content_check.h"

namespace Pelorix {
namespace {

// One name can stand for a described asset and for one that another class makes of it, such as a model's
// icon.
using CacheKey = std::pair<std::string, std::type_index>;

struct Library {
  std::map<CacheKey, Shared<Asset>> loaded;
  std::set<CacheKey> loading;
  // Parsed files of which not every asset has been asked for.
  std::map<std::string, Value> pendingFiles;
  std::vector<const AssetFolder*> folders;
};

Library& TheLibrary() {
  // Made at first use, so a static AssetFolder can register before main, and never destroyed, so
  // no asset is torn down by it at exit.
  static auto& library = *new Library();
  return library;
}

CacheKey KeyOf(const std::string& name, const AssetKind& kind) {
  // Described assets share one key type whatever kind is asked for, so a name gives one object.
  // That is why a hit in LoadOrThrow still has to pass RequireKind.
  return {name, kind.loadByName ? kind.type : typeid(Asset)};
}

// The reference survives the parsing of other files, as a std::map does not move its entries; it
// ends when this file's entry is erased.
const Value& ParsedFile(const std::string& file) {
  auto& files = TheLibrary().pendingFiles;
  const auto found = files.find(file);
  return found != files.end() ? found->second : files.emplace(file, Content::ReadYaml(file)).first->second;
}

Shared<Asset> Create(const Value* typeName, const AssetKind& kind) {
  // A type name in the data wins over the class that was asked for; Build then checks that the two
  // fit.
  const RegisteredType* type =
      typeName ? RegisteredType::Find(typeName->AsText()) : RegisteredType::Find(kind.type);
  if (!type || !type->newAsset) {
    throw DataError(
        fmt::format("there is no asset class {}", typeName ? typeName->AsText() : TypeName(kind.type)),
        typeName ? typeName->Line() : 0);
  }
  return Shared<Asset>(std::shared_ptr<Asset>(type->newAsset()));
}

const TypeInfo& InfoOf(const Asset& asset) { return RegisteredType::Of(typeid(asset)).info(); }

void RequireKind(const Asset& asset, const AssetKind& kind) {
  if (kind.matches(asset)) return;
  throw DataError(
      fmt::format("{} is a {}, not a {}", asset.AssetPath(), TypeName(typeid(asset)), TypeName(kind.type)));
}

Shared<Asset> Build(const std::string& name, const Value* typeName, const Value& fields,
                    const AssetKind& kind, const ReadContext& context) {
  Shared<Asset> asset = Create(typeName, kind);
  // Set before RequireKind, whose message names the path. The kind is checked before any field is
  // read, and Loaded runs once the fields are in place.
  asset->SetAssetPath(name);
  RequireKind(*asset, kind);
  // The cast gives the address of the whole object, which can differ from that of its Asset base;
  // the type info is that of the whole object too.
  InfoOf(*asset).Read(dynamic_cast<void*>(asset.Get()), fields, context);
  asset->Loaded();
  return asset;
}

Shared<Asset> ReadDescribed(const std::string& name, const AssetKind& kind) {
  // "icons:sword" is member sword of $assets in icons.yaml. Without a colon, substr takes the
  // whole name, so "hero" is the root of hero.yaml.
  const size_t colon = name.find(':');
  const std::string file = name.substr(0, colon) + ".yaml";
  const Value& root = ParsedFile(file);
  try {
    const bool inCollection = colon != std::string::npos;
    const Value& fields = inCollection ? root.At("$assets").At(name.substr(colon + 1)) : root;
    // A member's own $type wins over the one at the root, which serves the members that have none.
    const Value* typeName = fields.Find("$type") ? fields.Find("$type") : root.Find("$type");
    Shared<Asset> asset = Build(name, typeName, fields, kind, {.file = file});
    // Only after Build, which reads from this tree. A collection stays parsed for its other
    // members.
    if (!inCollection) TheLibrary().pendingFiles.erase(file);
    return asset;
  } catch (const DataError& error) {
    throw EngineError(Content::Locate(file, error));
  }
}

Shared<Asset> ReadUncached(const std::string& name, const AssetKind& kind) {
  if (!kind.loadByName) return ReadDescribed(name, kind);
  try {
    Shared<Asset> asset = kind.loadByName(name);
    asset->SetAssetPath(name);
    return asset;
  } catch (const DataError& error) {
    throw EngineError(Content::Locate(name, error));
  }
}

}  // namespace

// "ui/icons:sword" gives "sword". With no separator, npos + 1 wraps to 0 and the whole path is the
// name.
std::string Asset::AssetName() const { return _assetPath.substr(_assetPath.find_last_of("/:") + 1); }

bool Assets::IsLoaded(const std::string& name, const AssetKind& kind) {
  return TheLibrary().loaded.contains(KeyOf(name, kind));
}

Shared<Asset> Assets::TryLoad(const std::string& name, const AssetKind& kind) {
  Shared<Asset> asset;
  // Assigned only when LoadOrThrow returns, so a failed load leaves null.
  Guarded(nullptr, [&] { asset = LoadOrThrow(name, kind); });
  return asset;
}

Shared<Asset> Assets::LoadOrThrow(const std::string& name, const AssetKind& kind) {
  Library& library = TheLibrary();
  const CacheKey key = KeyOf(name, kind);
  if (const auto found = library.loaded.find(key); found != library.loaded.end()) {
    RequireKind(*found->second, kind);
    return found->second;
  }

  // The key is still here while its own load runs: if a names b and b names a, the second request
  // for a ends up here.
  if (!library.loading.insert(key).second) throw EngineError(name + " contains itself");
  try {
    library.loaded.emplace(key, ReadUncached(name, kind));
  } catch (...) {
    // Without this, the next try after a failure would report a cycle. Nothing was cached, so that
    // try reads the asset again.
    library.loading.erase(key);
    throw;
  }
  library.loading.erase(key);
  return library.loaded.at(key);
}

std::vector<std::string> Assets::NamesIn(const std::string& folderOrFile, const std::string& extension) {
  std::vector<std::string> files = Content::List(folderOrFile, extension);
  if (Content::Exists(folderOrFile + extension)) files.push_back(folderOrFile + extension);

  std::vector<std::string> names;
  for (const std::string& file : files) {
    const std::string stem = file.substr(0, file.size() - extension.size());
    // With $assets x and y, icons/a.yaml gives "icons/a:x" and "icons/a:y"; without, "icons/a".
    // The parsed files stay for the loads that follow.
    const Value* collection = extension == ".yaml" ? ParsedFile(file).Find("$assets") : nullptr;
    if (!collection) {
      names.push_back(stem);
      continue;
    }
    for (const auto& member : collection->Members()) names.push_back(stem + ":" + member.key);
  }
  return names;
}

Shared<Asset> Assets::CopyAny(const Asset& asset) {
  Shared<Asset> copy(std::shared_ptr<Asset>(RegisteredType::Of(typeid(asset)).newAsset()));
  // The copy takes over the path but does not enter the library, so loading that name never
  // returns it.
  copy->SetAssetPath(asset.AssetPath());
  InfoOf(asset).Copy(dynamic_cast<void*>(copy.Get()), dynamic_cast<const void*>(&asset), {});
  copy->Loaded();
  return copy;
}

AssetFolder::AssetFolder(const char* folder, const AssetKind& kind, const char* extension)
    : folder(folder), kind(kind), extension(extension) {
  // The library keeps the bare address, so an AssetFolder must stay in place for as long as All is
  // read.
  TheLibrary().folders.push_back(this);
}

const std::vector<const AssetFolder*>& AssetFolder::All() { return TheLibrary().folders; }

namespace Codecs {

Shared<Asset> ReadAsset(const Value& value, const ReadContext& context, const AssetKind& kind) {
  if (value.IsNull()) return nullptr;
  // In content, a name gives the library's shared asset, while a map builds a new one that
  // bypasses the library.
  if (context.IsContent() && !value.IsMap()) return Assets::LoadOrThrow(value.AsText(), kind);
  // JSON from outside never chooses the class that is built.
  const bool obeysTypeName = context.IsContent() || context.json.typeNames;
  return Build("", obeysTypeName ? value.Find("$type") : nullptr, value, kind, context);
}

Value WriteAsset(const Asset* asset, const JsonOptions& options) {
  if (!asset) return {};
  const TypeInfo& info = InfoOf(*asset);
  // The fields are written out even for an asset that was loaded by name.
  const Value fields = info.Write(dynamic_cast<const void*>(asset), options);
  Value map = Value::Map();
  if (options.typeNames) map.Set("$type", info.name);
  for (const auto& member : fields.Members()) map.Set(member.key, member.value);
  return map;
}

void CheckAsset(const Asset* asset, ContentCheck& check) {
  // One with a name is checked with its own file.
  if (asset && asset->AssetPath().empty()) check.CheckAsset(*asset);
}

void CheckAssetName(const std::string& name, const AssetKind& kind, ContentCheck& check) {
  try {
    // Checks by really loading, so a good asset stays in the library; a bad one is noted and the
    // check goes on.
    Assets::LoadOrThrow(name, kind);
  } catch (const EngineError& error) {
    check.Problem(error.what());
  }
}

Value ExpandAssetList(const Value& list) {
  Value expanded = Value::List();
  for (const Value& item : list.Items()) {
    if (!item.IsText() || !item.AsText().ends_with("/*")) {
      expanded.Add(item);
      continue;
    }
    for (std::string& name : Assets::NamesIn(item.AsText().substr(0, item.AsText().size() - 2))) {
      expanded.Add(std::move(name));
    }
  }
  return expanded;
}

}  // namespace Codecs
}  // namespace Pelorix
