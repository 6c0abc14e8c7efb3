#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace Pelorix {

// Colours by the name of the slot they fill.
using SlotColors = OrderedMap<std::string, Color>;

inline constexpr int kNoColorSlot = -1;

// What a corner of a triangle looks like.
struct MeshPaint {
  Color color;              // Ready to draw. In a slot it is the slot's colour times `shade`.
  int slot = kNoColorSlot;  // An index into MeshData::slots.
  float shade = 1;
  float glow = 0;  // 1 shows the plain colour whatever the light: lamps, lava, the whites of eyes.
};

struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  MeshPaint paint;
};

// Flat-shaded, vertex-coloured triangles: every three vertices are one, and none are shared. The normal
// is cross(b - a, c - a) and points outwards, so a triangle runs clockwise seen from its front. Thin
// things carry both of their sides, and back faces may always be culled.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::string> slots;
  Bounds bounds;

  int TriangleCount() const { return int(vertices.size() / 3); }
  std::vector<Vec3> Corners() const;

  // Works out the normal and grows the bounds. A triangle without area is left out.
  void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const MeshPaint& paint);
  void AddTriangle(MeshVertex a, MeshVertex b, MeshVertex c);
  // Adds a transformed copy of `other`, mirrored ones too. Slots of the same name become one.
  void Append(const MeshData& other, const Mat4& transform = Mat4(1));
  // The index of the slot, which is added if it is new.
  int SlotIndex(const std::string& name);
  // Names that the mesh has no slot for are passed over, so one set of colours can dress several meshes.
  void Recolor(const SlotColors& colors);
};

}  // namespace Pelorix
