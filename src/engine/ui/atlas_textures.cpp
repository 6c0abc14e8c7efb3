#include "engine/ui/atlas_textures.h"

#include <memory>

#include "engine/render/gl_texture.h"
#include "engine/ui/atlas.h"

namespace Pelorix {

void BindAtlasPage(int page) {
  // Never destroyed: the context has gone by the time statics are.
  static auto& textures = *new std::vector<std::unique_ptr<GlTexture>>;
  static int generation = 0;

  Atlas& atlas = Atlas::Instance();
  if (generation != atlas.Generation()) textures.clear();
  generation = atlas.Generation();
  while (int(textures.size()) < atlas.PageCount()) {
    glm::ivec2 size = atlas.PageSize(int(textures.size()));
    textures.push_back(std::make_unique<GlTexture>(size.x, size.y, PixelFormat::Rgba));
  }
  atlas.TakeUploads([](const Atlas::Upload& upload) {
    textures.at(upload.page)
        ->Upload(upload.origin.x, upload.origin.y, upload.size.x, upload.size.y, upload.pixels.data());
  });
  textures.at(page)->Bind();
}

}  // namespace Pelorix
