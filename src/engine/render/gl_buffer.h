#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Pelorix {

// A member of a vertex. The shader finds it at `layout(location = its place in the list)`.
struct VertexAttribute {
  // A shader reads unsigned bytes as 0..1 and signed ones as -1..1.
  enum class Kind { Float, UnsignedByte, SignedByte };

  int components = 0;
  Kind kind = Kind::Float;
  size_t offset = 0;
};

// Triangles on the graphics card: vertices, and indices unless the vertices are drawn in order.
class GlBuffer {
 public:
  GlBuffer(size_t vertexBytes, std::initializer_list<VertexAttribute> attributes);
  GlBuffer(const GlBuffer&) = delete;
  GlBuffer& operator=(const GlBuffer&) = delete;
  ~GlBuffer();

  // Replaces everything; cheap enough to call every frame.
  template <class Vertices>
  void Upload(const Vertices& vertices, std::span<const uint32_t> indices = {}) {
    UploadBytes(std::as_bytes(std::span(vertices)), indices);
  }

  // The range counts indices, or vertices when there are none.
  void Draw(size_t first, size_t count) const;
  void Draw() const { Draw(0, _count); }

 private:
  void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

  unsigned _layout = 0;
  unsigned _vertices = 0;
  unsigned _indices = 0;
  size_t _vertexBytes;
  size_t _count = 0;
  bool _indexed = false;
};

}  // namespace Pelorix
