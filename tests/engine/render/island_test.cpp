/*
 * Builds one small island from a design and checks its heights, its mesh and the plants scattered
 * on it. The terrain answers questions about single points, and the mesh and the scattering are
 * both held against those answers.
 */
#include <gtest/gtest.h>

#include "engine/render/island_mesh.h"
#include "engine/render/island_scatter.h"
#include "engine/render/island_terrain.h"

namespace Pelorix {
namespace {

// A horseshoe, so that the middle of its extent is a bay.
IslandDesign Horseshoe() {
  IslandDesign design;
  design.outline = {{-16, 12}, {-6, 12}, {-4, -2}, {4, -2}, {6, 12}, {16, 12}, {15, -15}, {-15, -15}};
  design.crags = {{{-7, -9}, 3, 1.5f}};
  design.hills = {{{10, -8}, 12, 0.6f}};
  design.paths = {{{{0, -9}, {10, -8}, {11, 6}}, 2}};
  return design;
}

TEST(Island, LandLiesInsideTheOutlineWhicheverWayItRuns) {
  IslandDesign design = Horseshoe();
  for (int direction = 0; direction < 2; ++direction) {
    const IslandTerrain terrain(design);
    EXPECT_LT(terrain.Height({0, 6}), 0) << "the bay";
    EXPECT_LT(terrain.Height({500, 500}), 0) << "far out at sea";
    EXPECT_NEAR(terrain.Height({-11, 3}), design.height, 1e-4f) << "level turf";
    EXPECT_NEAR(terrain.Height({-7, -9}), design.height + 1.5f, 1e-4f) << "the crag";
    for (const Vec2& point : design.outline) EXPECT_NEAR(terrain.Height(point), 0, 0.03f) << "the waterline";
    // The second round runs the same outline the other way, and the same points must still be land
    // or sea.
    std::ranges::reverse(design.outline);
  }
}

TEST(Island, TheMeshCoversAllLandFacingUpAndEndsAtTheWater) {
  const IslandTerrain terrain(Horseshoe());
  const MeshData mesh = BuildIslandMesh(terrain);
  EXPECT_GT(mesh.bounds.min.y, -0.3f);

  const auto topAt = [&](const Vec2& point) {
    float top = -kInfinity;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
      // Seen from above, a point inside a triangle that faces up is on the same side of its three
      // sides. A triangle facing down fails this, so land covered by one alone would be left at
      // minus infinity. The height of the point plays no part.
      const auto isRightOfSide = [&](size_t side) {
        const Vec3 from = mesh.vertices[i + side].position;
        const Vec3 to = mesh.vertices[i + (side + 1) % 3].position;
        return glm::cross(to - from, Vec3(point.x, 0, point.y) - from).y >= 0;
      };
      if (isRightOfSide(0) && isRightOfSide(1) && isRightOfSide(2))
        top = std::max(top, mesh.vertices[i].position.y);
    }
    return top;
  };
  // A grid from -19 to about 18.8 both ways, a little wider than the island. Points near the shore
  // or the edge of the crag are passed over, since topAt takes the height of one corner for the
  // whole triangle.
  for (int sample = 0; sample < 40 * 40; ++sample) {
    const Vec2 point = Vec2(sample % 40, sample / 40) * 0.97f - 19.0f;
    if (terrain.InsideShore(point) < 0.1f ||
        std::abs(terrain.InsideCrag(terrain.Design().crags[0], point)) < 1)
      continue;
    ASSERT_NEAR(topAt(point), terrain.Height(point), 0.3f) << point.x << ", " << point.y;
  }
}

TEST(Island, ScatterKeepsOffPathsAndGivesUpWhereThereIsNoRoom) {
  const IslandTerrain terrain(Horseshoe());
  IslandScatter tufts;
  tufts.count = 100;
  tufts.clump = 3;
  std::vector<Vec2> taken;
  EXPECT_EQ(tufts.Place(terrain, 1, taken).size(), 100u);
  for (const Vec2& point : taken) {
    EXPECT_GT(terrain.InsideTurf(point), 0);
    EXPECT_LT(terrain.InsidePath(point), 0);
  }

  // The points already in taken count as well. The island is 32 by 27, so nothing on it is 100
  // away from them, and Place has to come back empty instead of searching on.
  tufts.spacing = 100;
  EXPECT_TRUE(tufts.Place(terrain, 2, taken).empty());
}

}  // namespace
}  // namespace Pelorix
