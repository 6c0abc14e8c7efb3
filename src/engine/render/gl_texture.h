#pragma once

namespace Pelorix {

// Gray and Rgba have a byte to a channel. Real is given as floats and kept at half precision.
enum class PixelFormat { Gray, Rgba, Real };
enum class TextureFilter { Nearest, Linear, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

// A picture on the graphics card. The first row uploaded is at v = 0; a shader reads a
// single channel as red.
class GlTexture {
 public:
  // Without `pixels` the content is undefined until it is uploaded.
  GlTexture(int width, int height, PixelFormat format, const void* pixels = nullptr,
            TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  // Replaces a rectangle with tightly packed rows.
  void Upload(int x, int y, int width, int height, const void* pixels);
  void Bind(int unit = 0) const;

  bool HasSize(int width, int height) const { return width == _width && height == _height; }

 private:
  unsigned _id = 0;
  int _width;
  int _height;
  PixelFormat _format;
  TextureFilter _filter;
};

}  // namespace Pelorix
