#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Pelorix {

// A picture with depth to draw into. With several samples to a pixel its edges come out smooth, but it has to
// be copied to a plain one before it can be read or shown.
class GlFramebuffer {
 public:
  static constexpr int kSmoothSamples = 4;  // Every GL ES 3 device has these.

  GlFramebuffer(int width, int height, int samples);
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;
  ~GlFramebuffer();

  // Makes it the target of drawing, with a viewport that covers it.
  void Bind() const;
  void CopyTo(const GlFramebuffer& sameSized) const { CopyTo(sameSized._id); }
  void CopyToWindow() const { CopyTo(0); }
  // RGBA, top row first.
  std::vector<uint8_t> ReadPixels() const;

  bool HasSize(int width, int height) const { return width == _width && height == _height; }

 private:
  void CopyTo(unsigned target) const;

  unsigned _id = 0;
  std::array<unsigned, 2> _colorAndDepth{};
  int _width;
  int _height;
};

}  // namespace Pelorix
