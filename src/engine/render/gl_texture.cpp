/*
 * Owns one OpenGL texture: the constructor allocates its storage and sets the sampling, then
 * leaves the copying of pixels to Upload, which callers may repeat for parts of the picture.
 */
#include "engine/render/gl_texture.h"

#include <GLES3/gl3.h>

namespace Pelorix {
namespace {

GLenum Channels(PixelFormat format) { return format == PixelFormat::Rgba ? GL_RGBA : GL_RED; }

GLenum ChannelType(PixelFormat format) { return format == PixelFormat::Real ? GL_FLOAT : GL_UNSIGNED_BYTE; }

GLint Storage(PixelFormat format) {
  if (format == PixelFormat::Real) return GL_R16F;
  return format == PixelFormat::Gray ? GL_R8 : GL_RGBA8;
}

}  // namespace

GlTexture::GlTexture(int width, int height, PixelFormat format, const void* pixels, TextureFilter filter,
                     TextureWrap wrap)
    : _width(width), _height(height), _format(format), _filter(filter) {
  glGenTextures(1, &_id);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, Storage(format), width, height, 0, Channels(format), ChannelType(format),
               nullptr);
  const GLint sampling = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
  // Only the minifying filter may name mipmaps; magnifying uses plain GL_LINEAR in that case.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == TextureFilter::Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : sampling);
  const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
  if (pixels) Upload(0, 0, width, height, pixels);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &_id); }

void GlTexture::Upload(int x, int y, int width, int height, const void* pixels) {
  Bind();
  // Rows come without padding. At the default alignment of 4, a Gray picture 5 wide would be read
  // at 8 bytes a row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, Channels(_format), ChannelType(_format), pixels);
  // The smaller levels are derived from the full picture, so they are stale after an upload until
  // rebuilt.
  if (_filter == TextureFilter::Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(int unit) const {
  // Leaves `unit` active. Upload binds to unit 0 and so replaces what was bound there.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, _id);
}

}  // namespace Pelorix
