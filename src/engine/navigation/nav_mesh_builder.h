#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

template <class T>
class Type;

// Who walks the mesh, and how finely it is made. Lengths are world units.
struct NavBuildSettings {
  static void Describe(Type<NavBuildSettings>& type);

  float cellSize = 0.25f;
  float agentRadius = 0.4f;
  float agentHeight = 1.6f;
  float maxStep = 0.5f;
  float maxSlopeDegrees = 45;
  float smallestPatch = 3;  // Square units; ground that is cut off and smaller is left out.
  float waterLevel = 0;     // Nothing below this height is walkable.
};

// What a navigation mesh is made from, in world space.
struct NavGeometry {
  // Stands for the upright prism around its points.
  struct Volume {
    std::vector<Vec3> points;
    int area = 0;
  };

  std::vector<Vec3> ground;  // Three corners for each triangle.
  std::vector<Volume> obstacles;
  std::vector<Volume> areas;
};

// The data of one Detour tile that covers all of `geometry`; empty when nothing in it can be walked on.
std::vector<unsigned char> BuildNavMeshData(const NavGeometry& geometry, const NavBuildSettings& settings);

}  // namespace Pelorix
