#pragma once

#include "engine/reflect/asset.h"
#include "engine/render/mesh_data.h"
#include "engine/render/model_recipe.h"

namespace Pelorix {

// A file under content/models: a recipe, and the mesh that is made from it when it loads. A recipe that
// makes no mesh does not load.
class Model : public Asset, public ModelRecipe {
 public:
  static void Describe(Type<Model>& type);

  const MeshData& Mesh() const { return _mesh; }

  void Loaded() override;

 private:
  MeshData _mesh;
};

}  // namespace Pelorix
