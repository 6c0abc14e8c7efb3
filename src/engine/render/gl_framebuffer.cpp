/*
 * Owns a framebuffer with one colour and one depth renderbuffer, both of a fixed size and sample
 * count. Drawing goes in after Bind; the colour comes out through a copy to another framebuffer or
 * the window, or as bytes in memory.
 */
#include "engine/render/gl_framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Pelorix {

GlFramebuffer::GlFramebuffer(int width, int height, int samples) : _width(width), _height(height) {
  glGenFramebuffers(1, &_id);
  glGenRenderbuffers(2, _colorAndDepth.data());
  Bind();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum place) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Zero samples asks GL for plain storage, which ReadPixels needs.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
  };
  attach(_colorAndDepth[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(_colorAndDepth[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &_id);
  glDeleteRenderbuffers(2, _colorAndDepth.data());
}

void GlFramebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  glViewport(0, 0, _width, _height);
}

void GlFramebuffer::CopyTo(unsigned target) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _id);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  // Copying from several samples to one merges them, and GL then requires both rectangles to
  // match. Depth is not copied.
  glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<uint8_t> GlFramebuffer::ReadPixels() const {
  const ptrdiff_t rowBytes = ptrdiff_t(_width) * 4;
  std::vector<uint8_t> pixels(rowBytes * _height);
  Bind();
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL gives the bottom row first, so rows swap in pairs: of five, 0 with 4 and 1 with 3, while
  // the middle one stays.
  for (int row = 0; row < _height / 2; ++row) {
    const auto top = pixels.begin() + row * rowBytes;
    std::swap_ranges(top, top + rowBytes, pixels.end() - (row + 1) * rowBytes);
  }
  return pixels;
}

}  // namespace Pelorix
