#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/gl_texture.h"

namespace Pelorix {

// A picture with depth that can be drawn into and then used as a texture.
class GlFramebuffer {
 public:
  GlFramebuffer(int width, int height);
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes it the target of drawing, with a viewport that covers it.
  void Bind() const;
  static void BindWindow(int width, int height);

  // RGBA, top row first.
  std::vector<uint8_t> ReadPixels() const;

  const GlTexture& Texture() const { return _color; }
  bool HasSize(int width, int height) const { return width == _width && height == _height; }

 private:
  GlTexture _color;
  unsigned _id = 0;
  unsigned _depth = 0;
  int _width;
  int _height;
};

}  // namespace Pelorix
