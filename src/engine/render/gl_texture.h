#pragma once

#include <cstdint>

namespace Pelorix {

enum class PixelFormat { Gray, Rgba };
enum class TextureFilter { Nearest, Linear, Mipmaps };
enum class TextureWrap { Clamp, Repeat };

// A picture on the graphics card, a byte a channel. The first row uploaded is at v = 0; a shader reads a
// gray picture from the red channel.
class GlTexture {
 public:
  // Without `pixels` the content is undefined until it is uploaded.
  GlTexture(int width, int height, PixelFormat format, const uint8_t* pixels = nullptr,
            TextureFilter filter = TextureFilter::Linear, TextureWrap wrap = TextureWrap::Clamp);
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;
  ~GlTexture();

  // Replaces a rectangle with tightly packed rows.
  void Upload(int x, int y, int width, int height, const uint8_t* pixels);
  void Bind(int unit = 0) const;

  unsigned Id() const { return _id; }

 private:
  unsigned _id = 0;
  PixelFormat _format;
  TextureFilter _filter;
};

}  // namespace Pelorix
