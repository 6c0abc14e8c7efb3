#pragma once

#include <string>

#include "engine/reflect/asset.h"
#include "engine/reflect/codec.h"
#include "engine/scene/task.h"

namespace Pelorix {

// Names an asset that is loaded only when somebody asks for it. It may name nothing; where "absent" must be
// told from that, use std::optional<AssetReference<T>>.
template <class T>
class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  bool IsSet() const { return !_name.empty(); }
  bool operator==(const AssetReference&) const = default;

  // Empty when it names nothing or the load fails.
  Shared<T> Load() const { return IsSet() ? Assets::Load<T>(_name) : nullptr; }
  // Done at once for an asset that is in memory, else in the next frame. Once the load has ended, a cancelled
  // token raises TaskCancelled.
  Task<Shared<T>> LoadAsync(CancellationToken token = {}) const { return LoadLater(*this, std::move(token)); }

  static AssetReference FromValue(const Value& value) {
    return AssetReference(value.IsNull() ? "" : value.AsText());
  }
  Value ToValue() const { return _name; }
  void Check(ContentCheck& check) const {
    if (IsSet()) Codecs::CheckAssetName(_name, AssetKind::Of<T>(), check);
  }

 private:
  static Task<Shared<T>> LoadLater(AssetReference reference, CancellationToken token) {
    if (reference.IsSet() && !Assets::IsLoaded(reference._name, AssetKind::Of<T>())) co_await NextFrame();
    Shared<T> asset = reference.Load();
    token.ThrowIfCancelled();
    co_return asset;
  }

  std::string _name;
};

}  // namespace Pelorix
