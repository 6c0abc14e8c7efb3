/*
 * Loads a sprite by the prefix of its name. Each reader sets the size and a paint function, and no
 * pixels are made until Picture asks for them. Picture turns the shown size into a stepped pixel
 * width, looks that up in the atlas and paints only on a miss.
 */
#include "engine/ui/sprite.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/reflect/content.h"
#include "engine/render/model.h"
#include "engine/render/model_icon.h"
#include "engine/ui/picture_files.h"

namespace Pelorix {
namespace {

const AssetFolder kArt("art", AssetKind::Of<Sprite>(), ".svg");

constexpr std::string_view kFlagPrefix = "flags/";
constexpr const char* kFlagFolder = "/usr/share/iso-flags-png-320x240/";
const Vec2 kFlagSize(128, 96);
const Vec2 kModelIconSize(256);

// Pictures come in steps of size, so that a growing one is not painted anew in every frame.
constexpr float kStepsPerDoubling = 3;
// A picture may be stretched by 2^(0.15 / 3), about 3.5%, before the next step is painted.
constexpr float kTolerableEnlargement = 0.15f;  // In steps.
// Also keeps a size of zero out of the logarithm.
constexpr float kSmallestDensity = 1.0f / 32;

}  // namespace

Shared<Sprite> Sprite::LoadByName(const std::string& name) {
  auto sprite = MakeShared<Sprite>();
  if (name.starts_with(kFlagPrefix)) {
    sprite->ReadFlag(name.substr(kFlagPrefix.size()));
  } else if (name.starts_with("models/")) {
    sprite->ReadModel(name);
  } else {
    sprite->ReadSvg(name + ".svg");
  }
  return sprite;
}

AtlasRegion Sprite::Picture(const Vec2& pixelSize) const {
  // A picture that is stretched far along one axis has no detail to show along it.
  Vec2 wanted = glm::abs(pixelSize) / _size;
  // Wanted densities of 4 and 1 give 2, not 4.
  float density = std::min(std::max(wanted.x, wanted.y), 2 * std::min(wanted.x, wanted.y));
  int step =
      CeilToInt(std::log2(std::max(kSmallestDensity, density)) * kStepsPerDoubling - kTolerableEnlargement);
  // Density 1.5 is step 2, painted at 2^(2/3), about 1.59. The cap comes after the stepping, so
  // the longer side stays within _maxPixels.
  density = std::min(std::exp2(float(step) / kStepsPerDoubling), _maxPixels / std::max(_size.x, _size.y));

  int width = std::max(1, RoundToInt(_size.x * density));
  // The height follows from the rounded width, so the width alone can stand for the size in the
  // key.
  glm::ivec2 size(width, Clamp(RoundToInt(float(width) * _size.y / _size.x), 1, Atlas::kMaxPictureSize));
  Atlas::Key key{this, uint32_t(width)};
  if (auto region = Atlas::Instance().Find(key)) return *region;
  return Atlas::Instance().Add(key, size, [this, size] { return _paint(size); });
}

void Sprite::ReadSvg(const std::string& file) {
  std::string svg = Content::ReadText(file);
  try {
    SvgHeader header = ReadSvgHeader(svg);
    _size = header.size;
    _borders = header.borders;
    _opaque = header.opaque;
    _maxPixels = std::min(_maxPixels, header.maxPixels);
  } catch (const std::runtime_error& error) {
    throw EngineError(fmt::format("content/{}: {}", file, error.what()));
  }
  // The text is moved away here, so the header must have been read before. It is kept for painting
  // at further sizes.
  _paint = [svg = std::move(svg)](glm::ivec2 size) { return PaintSvg(svg, size); };
}

void Sprite::ReadFlag(const std::string& country) {
  std::string path = kFlagFolder + country + ".png";
  // Tested at loading, because the file is not opened until the first painting. A name with a
  // slash counts as no flag.
  if (country.find('/') != std::string::npos || !Files::Exists(path)) {
    throw EngineError(fmt::format("There is no flag \"{}\" in {}", country, kFlagFolder));
  }
  _size = kFlagSize;
  _paint = [path](glm::ivec2 size) { return PaintPng(path, size); };
}

void Sprite::ReadModel(const std::string& name) {
  Shared<Model> model = Assets::LoadOrThrow(name, AssetKind::Of<Model>()).As<Model>();
  _size = kModelIconSize;
  // Holding the Shared keeps the model loaded as long as the sprite can paint. The icon is square,
  // so size.x is enough.
  _paint = [model](glm::ivec2 size) {
    AtlasPixels pixels = DrawModelIcon(*model, size.x).rgba;
    Premultiply(pixels);
    return pixels;
  };
}

}  // namespace Pelorix
