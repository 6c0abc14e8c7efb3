/*
 * Builds a model's mesh from its recipe as the asset loads, loading the models it includes on the
 * way.
 */
#include "engine/render/model.h"

#include "engine/reflect/type.h"
#include "engine/render/model_builder.h"

namespace Pelorix {
namespace {

const AssetFolder kModels("models", AssetKind::Of<Model>());

// The loader refuses a model that includes itself.
Shared<Model> LoadIncluded(const std::string& name) {
  try {
    return Assets::LoadOrThrow(name, AssetKind::Of<Model>()).As<Model>();
  } catch (const EngineError& error) {
    // As a DataError it gains the number of the part that asked for the model.
    throw DataError(error.what());
  }
}

}  // namespace

REGISTER_TYPE(Model);

void Model::Describe(Type<Model>& type) { type.Base<ModelRecipe>(); }

void Model::Loaded() {
  // Keeps the included models alive while the builder works with references to their recipes.
  std::vector<Shared<Model>> included;
  _mesh = BuildModel(*this, [&](const std::string& name) -> const ModelRecipe& {
    return *included.emplace_back(LoadIncluded(name));
  });
  _mesh.vertices.shrink_to_fit();
}

}  // namespace Pelorix
