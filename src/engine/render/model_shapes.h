#pragma once

#include "engine/render/mesh_data.h"

namespace Pelorix {

struct ModelPart;

// Adds the bare shape of a part, about the origin. Every other side of a round shape, and every other ray
// of a fan, gets `stripe`. Throws DataError for measures that make no shape.
void AddModelShape(MeshData& mesh, const ModelPart& part, const MeshPaint& paint, const MeshPaint& stripe);

}  // namespace Pelorix
