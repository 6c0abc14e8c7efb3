#pragma once

#include "engine/render/mesh_data.h"

namespace Pelorix {

class IslandTerrain;

// The facets of an island, down to just under the waterline.
MeshData BuildIslandMesh(const IslandTerrain& terrain);

}  // namespace Pelorix
