#pragma once

#include <functional>
#include <string>

#include "engine/render/mesh_data.h"
#include "engine/render/model_recipe.h"

namespace Pelorix {

// Gives the recipe that a part's `model` names. It throws DataError for one that is missing or that
// includes itself.
using ModelRecipeSource = std::function<const ModelRecipe&(const std::string& name)>;

// Makes the triangles of a recipe; the same ones every time. Each named colour becomes a slot. Throws
// DataError, saying which part is wrong and how.
MeshData BuildModel(const ModelRecipe& recipe, const ModelRecipeSource& source);

}  // namespace Pelorix
