#pragma once

#include <string>
#include <string_view>

#include "engine/ui/atlas.h"

// Reading the files that sprites are made from. A painter that cannot read its file logs that and gives no
// pixels.
namespace Pelorix {

// What the root element of an SVG file says, in UI units.
struct SvgHeader {
  Vec2 size{0};
  // Left, top, right, bottom.
  Vec4 borders{0};
  bool opaque = false;
  // The most pixels across that are worth painting.
  float maxPixels = kInfinity;
};

// Throws when the text is not a picture with a size, its borders do not fit in it, or its elements do not
// nest properly or include one that is not drawn (such as text, a filter, a clip path or <use>).
SvgHeader ReadSvgHeader(std::string_view svg);

AtlasPixels PaintSvg(const std::string& svg, glm::ivec2 size);
AtlasPixels PaintPng(const std::string& path, glm::ivec2 size);

void Premultiply(AtlasPixels& pixels);

}  // namespace Pelorix
