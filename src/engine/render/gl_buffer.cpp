/*
 * Owns a vertex array with its vertex and index buffers. The constructor records the vertex layout
 * once; each upload then replaces the contents and decides whether Draw goes through indices or
 * straight through the vertices.
 */
#include "engine/render/gl_buffer.h"

#include <GLES3/gl3.h>

namespace Pelorix {
namespace {

GLenum GlType(VertexAttribute::Kind kind) {
  if (kind == VertexAttribute::Kind::Float) return GL_FLOAT;
  return kind == VertexAttribute::Kind::UnsignedByte ? GL_UNSIGNED_BYTE : GL_BYTE;
}

// GL takes offsets into a bound buffer as pointers.
const void* AsPointer(size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

GlBuffer::GlBuffer(size_t vertexBytes, std::initializer_list<VertexAttribute> attributes)
    : _vertexBytes(vertexBytes) {
  glGenVertexArrays(1, &_layout);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // The vertex array remembers this binding, so binding the layout later brings the index buffer
  // back with it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  GLuint location = 0;
  for (const VertexAttribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, GlType(attribute.kind),
                          attribute.kind != VertexAttribute::Kind::Float, GLsizei(vertexBytes),
                          AsPointer(attribute.offset));
  }
}

GlBuffer::~GlBuffer() {
  glDeleteVertexArrays(1, &_layout);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void GlBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
  glBindVertexArray(_layout);
  // Unlike the index buffer, this binding is not part of the vertex array and has to be made
  // again.
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), GL_DYNAMIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
  _indexed = !indices.empty();
  _count = _indexed ? indices.size() : vertices.size() / _vertexBytes;
}

void GlBuffer::Draw(size_t first, size_t count) const {
  glBindVertexArray(_layout);
  if (_indexed) {
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT, AsPointer(first * sizeof(uint32_t)));
  } else {
    glDrawArrays(GL_TRIANGLES, GLint(first), GLsizei(count));
  }
}

}  // namespace Pelorix
