/*
 * Wraps the pixels in an SDL surface and has SDL_image encode them.
 */
#include "engine/render/png_file.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/log.h"

namespace Pelorix {

void SavePng(const std::string& path, std::vector<uint8_t> rgba, int width, int height) {
  // The surface borrows the pixels of `rgba`, which must outlive it; the pitch means rows without
  // padding.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
      &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw EngineError(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace Pelorix
