/*
 * Brings the GL textures into step with the atlas's pages, uploads what is newly painted, and
 * binds the page asked for.
 */
#include "engine/ui/atlas_textures.h"

#include <memory>

#include "engine/render/gl_texture.h"
#include "engine/ui/atlas.h"

namespace Pelorix {

void BindAtlasPage(int page) {
  // Never destroyed: the context has gone by the time statics are.
  static auto& textures = *new std::vector<std::unique_ptr<GlTexture>>;

  Atlas& atlas = Atlas::Instance();
  textures.resize(atlas.PageCount());
  for (int i = 0; i < atlas.PageCount(); ++i) {
    const glm::ivec2 size = atlas.PageSize(i);
    // A page number can come back with another size, and its old texture must go before a new one
    // is made.
    if (textures[i] && !textures[i]->HasSize(size.x, size.y)) textures[i].reset();
    if (!textures[i] && size.x > 0)
      textures[i] = std::make_unique<GlTexture>(size.x, size.y, PixelFormat::Rgba);
  }
  // Only now does every page in use have a texture to write to.
  atlas.TakeUploads([](const Atlas::Upload& upload) {
    textures.at(upload.page)
        ->Upload(upload.origin.x, upload.origin.y, upload.size.x, upload.size.y, upload.pixels.data());
  });
  textures.at(page)->Bind();
}

}  // namespace Pelorix
