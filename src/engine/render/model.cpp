#include "engine/render/model.h"

#include <set>

#include "engine/reflect/type.h"
#include "engine/render/model_builder.h"

namespace Pelorix {
namespace {

const AssetFolder kModels("models", AssetKind::Of<Model>());

// Loading a model builds it, which loads the models that it includes: a circle would never end.
Shared<Model> LoadIncluded(const std::string& name) {
  static std::set<std::string> loading;
  if (!loading.insert(name).second) throw DataError(name + " includes itself");
  try {
    Shared<Model> model = Assets::LoadOrThrow(name, AssetKind::Of<Model>()).As<Model>();
    loading.erase(name);
    return model;
  } catch (const EngineError& error) {
    loading.erase(name);
    throw DataError(error.what());
  }
}

}  // namespace

REGISTER_TYPE(Model);

void Model::Describe(Type<Model>& type) { type.Base<ModelRecipe>(); }

void Model::Loaded() {
  std::vector<Shared<Model>> included;
  _mesh = BuildModel(*this, [&](const std::string& name) -> const ModelRecipe& {
    return *included.emplace_back(LoadIncluded(name));
  });
}

}  // namespace Pelorix
