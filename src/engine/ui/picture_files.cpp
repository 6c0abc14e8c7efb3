/*
 * Reads the header of an SVG picture and paints SVG and PNG files into premultiplied RGBA pixels
 * of the size asked for. ReadSvgHeader throws on a picture it does not accept, while the painters
 * log an error and return no pixels. PaintSvg does not check the elements itself; that happens in
 * ReadSvgHeader. Both painters hand their surface to TakePixels, which frees it.
 */
#include "engine/ui/picture_files.h"

#include <SDL_image.h>

#include <array>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace Pelorix {
namespace {

constexpr int kChannels = 4;
constexpr float kLargestSide = 100'000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The numbers of an attribute; none when the element lacks it.
std::vector<float> Numbers(std::string_view element, std::string_view attribute) {
  // A match must follow a space, or "width=" would be found inside "stroke-width=". The element
  // has to begin with its tag name, because the byte before a match is read.
  std::string start = std::string(attribute) + '=';
  size_t at = element.find(start);
  while (at != std::string_view::npos && element[at - 1] > ' ') at = element.find(start, at + 1);
  if (at == std::string_view::npos) return {};
  std::istringstream stream{std::string(element.substr(at + start.size()))};
  stream.ignore();  // The opening quote.
  std::vector<float> numbers;
  // Stops at the first thing that is no number, normally the closing quote.
  for (float number = 0; stream >> number;) numbers.push_back(number);
  return numbers;
}

// Takes over `loaded`. Gives its top left corner, premultiplied, repeating the edge where it is too small.
AtlasPixels TakePixels(SDL_Surface* loaded, glm::ivec2 size) {
  Surface rgba(loaded, SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees `loaded`. If it fails, the null is caught below.
    rgba.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w < 1 || rgba->h < 1) {
    Log::Error("Cannot draw a picture: {}", SDL_GetError());
    return {};
  }
  AtlasPixels pixels(size_t(size.x) * size.y * kChannels);
  uint8_t* to = pixels.data();
  for (int y = 0; y < size.y; ++y) {
    // Rows are `pitch` bytes apart, which may be more than the width needs. Past the last row or
    // column the index stays on it, which repeats the edge.
    const uint8_t* row =
        static_cast<uint8_t*>(rgba->pixels) + ptrdiff_t(std::min(y, rgba->h - 1)) * rgba->pitch;
    for (int x = 0; x < size.x; ++x, to += kChannels) {
      std::memcpy(to, row + ptrdiff_t(std::min(x, rgba->w - 1)) * kChannels, kChannels);
    }
  }
  Premultiply(pixels);
  return pixels;
}

// Each new texel is the mean of those that it covers.
AtlasPixels Resized(const AtlasPixels& pixels, glm::ivec2 from, glm::ivec2 to) {
  AtlasPixels resized;
  for (int y = 0; y < to.y; ++y) {
    for (int x = 0; x < to.x; ++x) {
      glm::ivec2 first = glm::ivec2(x, y) * from / to;
      // At least one texel is covered, so enlarging repeats texels. From 10 to 4, the second new
      // texel takes 2, 3 and 4.
      glm::ivec2 end = glm::max(glm::ivec2(x + 1, y + 1) * from / to, first + 1);
      glm::ivec4 sum(0);
      for (int v = first.y; v < end.y; ++v) {
        for (int u = first.x; u < end.x; ++u) {
          for (int c = 0; c < kChannels; ++c) sum[c] += pixels[(v * from.x + u) * kChannels + c];
        }
      }
      sum /= (end.x - first.x) * (end.y - first.y);
      for (int c = 0; c < kChannels; ++c) resized.push_back(uint8_t(sum[c]));
    }
  }
  return resized;
}

// The elements that the painter draws. It passes over any other without a word, so a picture that used one
// would come out with a part missing.
constexpr std::array<std::string_view, 13> kDrawnElements = {
    "svg",  "g",        "defs",    "path",           "rect",           "circle", "ellipse",
    "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The end of the tag that starts at `start`, past quoted attribute values, which may hold a '>'.
size_t TagEnd(std::string_view svg, size_t start) {
  char quote = 0;
  for (size_t at = start + 1; at < svg.size(); ++at) {
    if (quote) {
      if (svg[at] == quote) quote = 0;
    } else if (svg[at] == '"' || svg[at] == '\'') {
      // Remembers which quote opened the value, so the other kind may stand inside it.
      quote = svg[at];
    } else if (svg[at] == '<') {
      break;
    } else if (svg[at] == '>') {
      return at;
    }
  }
  throw std::runtime_error("a tag is not closed");
}

// Throws unless the elements nest properly, are all drawn, and nothing but space and comments lies between
// them.
void CheckElements(std::string_view svg) {
  std::vector<std::string_view> open;
  size_t at = 0;
  while (true) {
    const size_t start = svg.find('<', at);
    // With no further '<' this reaches to the end, so text after the last element is caught before
    // the loop ends.
    const std::string_view between = svg.substr(at, start - at);
    if (!std::ranges::all_of(between, IsSpace))
      throw std::runtime_error("there is text between the elements");
    if (start == std::string_view::npos) break;
    // Comes before TagEnd, since a comment may hold quotes and brackets that would mislead it.
    if (svg.substr(start).starts_with("<!--")) {
      const size_t end = svg.find("-->", start);
      if (end == std::string_view::npos) throw std::runtime_error("a comment is not closed");
      at = end + 3;
      continue;
    }
    const size_t end = TagEnd(svg, start);
    std::string_view tag = svg.substr(start + 1, end - start - 1);
    at = end + 1;
    // An XML declaration or a document type says nothing about what is drawn.
    if (tag.starts_with('?') || tag.starts_with('!')) continue;

    const bool closing = tag.starts_with('/');
    const bool empty = tag.ends_with('/');
    if (closing) tag.remove_prefix(1);
    // Stops at a slash too, so "circle/" gives "circle".
    const std::string_view name =
        tag.substr(0, std::ranges::find_if(tag, [](char c) { return IsSpace(c) || c == '/'; }) - tag.begin());
    if (std::ranges::find(kDrawnElements, name) == kDrawnElements.end()) {
      throw std::runtime_error(fmt::format("<{}> is not drawn", name));
    }
    if (closing) {
      // Only the innermost open element may be closed, which rules out crossed tags.
      if (open.empty() || open.back() != name)
        throw std::runtime_error(fmt::format("</{}> closes nothing", name));
      open.pop_back();
    } else if (!empty) {
      open.push_back(name);
    }
  }
  if (!open.empty()) throw std::runtime_error(fmt::format("<{}> is not closed", open.back()));
}

}  // namespace

SvgHeader ReadSvgHeader(std::string_view svg) {
  size_t start = svg.find("<svg");
  if (start == std::string_view::npos || svg.find("</svg>", start) == std::string_view::npos) {
    throw std::runtime_error("not a whole SVG picture");
  }
  CheckElements(svg);
  std::string_view root = svg.substr(start, svg.find('>', start) - start);
  auto side = [root](std::string_view attribute) {
    std::vector<float> numbers = Numbers(root, attribute);
    // Exactly one number from 1 to 100,000 is accepted; a missing attribute throws as well.
    if (numbers.size() == 1 && numbers[0] >= 1 && numbers[0] <= kLargestSide) return numbers[0];
    throw std::runtime_error("the svg element needs a " + std::string(attribute) + " in UI units");
  };
  SvgHeader header{{side("width"), side("height")}};
  header.opaque = root.find("data-opaque=\"true\"") != std::string_view::npos;
  // May be left out, but when present it has to pass the same check as the sides.
  if (!Numbers(root, "data-max-pixels").empty()) header.maxPixels = side("data-max-pixels");

  std::vector<float> slice = Numbers(root, "data-slice");
  if (slice.empty()) return header;
  // Opposite borders may just meet: 10 and 30 fit a width of 40.
  if (slice.size() != 4 || std::ranges::min(slice) < 0 || slice[0] + slice[2] > header.size.x ||
      slice[1] + slice[3] > header.size.y) {
    throw std::runtime_error("data-slice needs left, top, right and bottom borders that fit in the picture");
  }
  header.borders = {slice[0], slice[1], slice[2], slice[3]};
  return header;
}

AtlasPixels PaintSvg(const std::string& svg, glm::ivec2 size) {
  // The stream reads the string's own memory, so `svg` must stay unchanged until it is closed.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  // With a height of 0 the picture keeps its proportions, so the surface may be taller or shorter
  // than asked. TakePixels then cuts it or repeats its edge.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, size.x, 0);
  SDL_RWclose(stream);
  return TakePixels(surface, size);
}

AtlasPixels PaintPng(const std::string& path, glm::ivec2 size) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  // A file that does not load gives a null surface, which TakePixels logs and answers with no
  // pixels.
  glm::ivec2 original = surface ? glm::ivec2(surface->w, surface->h) : glm::ivec2(0);
  AtlasPixels pixels = TakePixels(surface, original);
  // The pixels are premultiplied by now, so the colour of fully transparent texels does not bleed
  // into the mean.
  return pixels.empty() ? pixels : Resized(pixels, original, size);
}

void Premultiply(AtlasPixels& pixels) {
  for (size_t i = 0; i + kChannels <= pixels.size(); i += kChannels) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100. Alpha itself stays, so
    // a second pass over the same pixels would darken them again.
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * pixels[i + 3] + 127) / 255);
  }
}

}  // namespace Pelorix
