/*
 * Builds up triangle lists and keeps their normals, bounds and color slots in step. Triangles
 * enter through AddTriangle, which Append also uses, so a transformed copy gets fresh normals and
 * grows the bounds.
 */
#include "engine/render/mesh_data.h"

namespace Pelorix {
namespace {

constexpr float kSmallestDoubleArea = 1e-9f;

}  // namespace

void MeshData::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const MeshPaint& paint) {
  AddTriangle({.position = a, .paint = paint}, {.position = b, .paint = paint},
              {.position = c, .paint = paint});
}

void MeshData::AddTriangle(MeshVertex a, MeshVertex b, MeshVertex c) {
  const Vec3 across = glm::cross(b.position - a.position, c.position - a.position);
  const float doubleArea = glm::length(across);
  // Written as a negation so that NaN corners are dropped too.
  if (!(doubleArea > kSmallestDoubleArea)) return;

  // The first triangle replaces the bounds, which would otherwise take in whatever they held
  // before.
  if (vertices.empty()) bounds = {a.position, a.position};
  for (MeshVertex* vertex : {&a, &b, &c}) {
    vertex->normal = across / doubleArea;
    bounds = {glm::min(bounds.min, vertex->position), glm::max(bounds.max, vertex->position)};
    vertices.push_back(*vertex);
  }
}

void MeshData::Append(const MeshData& other, const Mat4& transform) {
  std::vector<int> ownSlots;
  // Translates the other mesh's slot indices to this one's: its slot 0 may be slot 3 here.
  for (const std::string& name : other.slots) ownSlots.push_back(SlotIndex(name));
  const auto placed = [&](size_t index) {
    MeshVertex vertex = other.vertices[index];
    vertex.position = transform * Vec4(vertex.position, 1);
    if (vertex.paint.slot != kNoColorSlot) vertex.paint.slot = ownSlots[vertex.paint.slot];
    return vertex;
  };

  // A mirror image would be inside out unless its corners ran the other way round.
  const size_t second = glm::determinant(transform) < 0 ? 2 : 1;
  for (size_t i = 0, end = other.vertices.size(); i + 2 < end; i += 3) {
    // Plain copies take corners 0, 1, 2 and mirrored ones 0, 2, 1.
    AddTriangle(placed(i), placed(i + second), placed(i + 3 - second));
  }
}

std::vector<Vec3> MeshData::Corners() const {
  std::vector<Vec3> corners;
  for (const MeshVertex& vertex : vertices) corners.push_back(vertex.position);
  return corners;
}

int MeshData::SlotIndex(const std::string& name) {
  const auto found = std::ranges::find(slots, name);
  if (found != slots.end()) return int(found - slots.begin());
  slots.push_back(name);
  return int(slots.size()) - 1;
}

void MeshData::Recolor(const SlotColors& colors) {
  for (MeshVertex& vertex : vertices) {
    MeshPaint& paint = vertex.paint;
    if (paint.slot == kNoColorSlot) continue;
    const Color* found = colors.Find(slots[paint.slot]);
    // The shade stays in the paint, so mottling survives and the mesh can be recolored again. The
    // alpha is the slot color's own, untouched by the shade.
    if (found) paint.color = (*found * paint.shade).WithAlpha(found->a);
  }
}

}  // namespace Pelorix
