/*
 * Merges the triangles of many model instances into one vertex buffer in world space and draws
 * them together. Add, Clear and SortFarToNear touch just the list of instances; the next Draw
 * rebuilds the vertices if something changed and otherwise reuses the buffer. Transforms, tint and
 * wriggle are baked in during the merge, while sway and stripes go along as vertex data.
 */
#include "engine/render/model_batch.h"

#include <glm/gtc/type_precision.hpp>

#include "engine/render/gl_buffer.h"
#include "engine/render/mesh_data.h"

namespace Pelorix {
namespace {

constexpr float kWriggleWaveRadians = 4;
constexpr float kFullSwayHeight = 4;

// The layout is told to the GPU in MakeBuffer, so a change here needs one there.
struct Vertex {
  Vec3 position;
  // Travels as the fourth component of the position's attribute.
  float stripePhase;
  glm::i8vec4 normal;
  glm::u8vec4 color;
  glm::u8vec4 effects;  // Glow, sway, stripes.
};

// 0..1 as 0..255, rounded and held within range; NaN gives 0.
uint8_t ToByte(float value) { return uint8_t(Clamp(TruncateToInt(value * 255 + 0.5f), 0, 255)); }

glm::u8vec4 ToBytes(const Vec4& value) {
  return {ToByte(value.x), ToByte(value.y), ToByte(value.z), ToByte(value.w)};
}

// A direction as -127..127 on each axis. One that overflows, like a triangle whose corners have none between
// them, gives zero.
glm::i8vec4 ToSignedBytes(const Vec3& direction) {
  // The tiny term lets a direction of zero length come out as zero instead of NaN.
  const Vec3 unit = direction / (glm::length(direction) + 1e-20f);
  const auto byte = [](float value) { return int8_t(Clamp(TruncateToInt(value * 127), -127, 127)); };
  return {byte(unit.x), byte(unit.y), byte(unit.z), 0};
}

// Bends a body that lies along z from side to side, the more the nearer its tail.
Vec3 Wriggled(Vec3 position, const Bounds& body, const ModelLook& look) {
  const float tailward = InverseLerp(body.max.z, body.min.z, position.z);
  // Squaring keeps the front steady: the middle of the body moves by at most a quarter of the
  // tail's swing.
  position.x +=
      look.wriggle * tailward * tailward * std::sin(look.wrigglePhase - tailward * kWriggleWaveRadians);
  return position;
}

void AppendVertices(const ModelInstance& instance, std::vector<Vertex>& vertices) {
  const MeshData& mesh = *instance.mesh;
  const ModelLook& look = instance.look;
  // A mirroring transform turns triangles inside out, so their corners are read in reverse below.
  const bool mirrored = glm::determinant(glm::mat3(instance.toWorld)) < 0;
  for (size_t first = 0; first < mesh.vertices.size(); first += 3) {
    Vertex corners[3];
    for (size_t i = 0; i < 3; ++i) {
      const MeshVertex& source = mesh.vertices[first + (mirrored ? 2 - i : i)];
      const Vec3 local = look.wriggle != 0 ? Wriggled(source.position, mesh.bounds, look) : source.position;
      const Color color = source.paint.color * look.tint;
      // Feet at 0 or lower stand still. A model 2 high sways fully at about its top, one 10 high
      // from a height of 4 upwards.
      const float sway = look.sway * Clamp01(local.y / std::min(mesh.bounds.max.y + 0.01f, kFullSwayHeight));
      corners[i].position = instance.toWorld * Vec4(local, 1);
      // Measured in the model's own space, so the stripes stay put on a model that moves or turns.
      corners[i].stripePhase = glm::dot(Vec2(local.x, local.z), look.stripeScale) + look.stripeOffset;
      corners[i].color = ToBytes({color.r, color.g, color.b, color.a});
      corners[i].effects = ToBytes({std::max(source.paint.glow, look.glow), sway, look.stripes, 0});
    }
    // Taken from the placed corners, since wriggling and uneven scaling make the mesh's own
    // normals wrong.
    const Vec3 normal =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    const glm::i8vec4 packedNormal = ToSignedBytes(normal);
    for (Vertex& corner : corners) {
      corner.normal = packedNormal;
      vertices.push_back(corner);
    }
  }
}

std::unique_ptr<GlBuffer> MakeBuffer() {
  using Kind = VertexAttribute::Kind;
  // In the order of the shader's inputs. The first covers both the position and the stripe phase.
  const std::initializer_list<VertexAttribute> attributes = {
      {4, Kind::Float, offsetof(Vertex, position)},
      {4, Kind::SignedByte, offsetof(Vertex, normal)},
      {4, Kind::UnsignedByte, offsetof(Vertex, color)},
      {4, Kind::UnsignedByte, offsetof(Vertex, effects)}};
  return std::make_unique<GlBuffer>(sizeof(Vertex), attributes);
}

}  // namespace

// These are defined here, where GlBuffer is a complete type, because destroying the unique_ptr
// needs that.
ModelBatch::ModelBatch() = default;
ModelBatch::ModelBatch(ModelBatch&&) noexcept = default;
ModelBatch::~ModelBatch() = default;

void ModelBatch::Add(ModelInstance instance) {
  // Counted now, though the mesh's vertices are read at the next merge; the mesh must not change
  // in between.
  _triangleCount += instance.mesh->TriangleCount();
  _instances.push_back(std::move(instance));
  _changed = true;
}

void ModelBatch::Clear() {
  // There is no need to mark a change: an empty batch is not drawn, and the next Add marks it.
  _instances.clear();
  _triangleCount = 0;
}

// For see-through models, which blend properly over what is already drawn. Distance is taken to
// each instance's origin, not to its nearest triangle.
void ModelBatch::SortFarToNear(const Vec3& eye) {
  std::ranges::sort(_instances, std::greater(), [&](const ModelInstance& instance) {
    return glm::distance(Vec3(instance.toWorld[3]), eye);
  });
  _changed = true;
}

void ModelBatch::Draw() {
  if (IsEmpty()) return;
  // Made on the first draw, so a batch can be filled without touching the graphics API.
  if (!_buffer) _buffer = MakeBuffer();
  if (_changed) {
    std::vector<Vertex> vertices;
    vertices.reserve(size_t(_triangleCount) * 3);
    for (const ModelInstance& instance : _instances) AppendVertices(instance, vertices);
    _buffer->Upload(vertices);
    _changed = false;
  }
  _buffer->Draw();
}

}  // namespace Pelorix
