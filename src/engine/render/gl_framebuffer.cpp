#include "engine/render/gl_framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Pelorix {

GlFramebuffer::GlFramebuffer(int width, int height)
    : _color(width, height, PixelFormat::Rgba), _width(width), _height(height) {
  glGenRenderbuffers(1, &_depth);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &_id);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
}

GlFramebuffer::~GlFramebuffer() {
  glDeleteFramebuffers(1, &_id);
  glDeleteRenderbuffers(1, &_depth);
}

void GlFramebuffer::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _id);
  glViewport(0, 0, _width, _height);
}

void GlFramebuffer::BindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

std::vector<uint8_t> GlFramebuffer::ReadPixels() const {
  const ptrdiff_t rowBytes = ptrdiff_t(_width) * 4;
  std::vector<uint8_t> pixels(rowBytes * _height);
  Bind();
  glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  for (int row = 0; row < _height / 2; ++row) {
    const auto top = pixels.begin() + row * rowBytes;
    std::swap_ranges(top, top + rowBytes, pixels.end() - (row + 1) * rowBytes);
  }
  return pixels;
}

}  // namespace Pelorix
