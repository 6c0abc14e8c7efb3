#include "engine/ui/atlas.h"

#include <cstring>
#include <utility>

namespace Pelorix {
namespace {

constexpr int64_t kPageTexels = int64_t(Atlas::kPageSize) * Atlas::kPageSize;
// A backdrop gets a texture of its own rather than crowd the icons out of the shared one.
constexpr int64_t kLargePictureTexels = kPageTexels / 8;
constexpr int kSpareLargePictures = 5;
constexpr int kBytesPerTexel = 4;

// Repeats the edge texels once all round, so that filtering never reads a neighbour.
AtlasPixels WithBorder(const AtlasPixels& pixels, glm::ivec2 size) {
  size_t row = size_t(size.x) * kBytesPerTexel;
  size_t paddedRow = row + 2 * kBytesPerTexel;
  AtlasPixels padded(paddedRow * (size.y + 2));
  if (pixels.size() != row * size.y) return padded;
  for (int y = 0; y < size.y + 2; ++y) {
    const uint8_t* from = &pixels[Clamp(y - 1, 0, size.y - 1) * row];
    uint8_t* to = &padded[y * paddedRow];
    std::memcpy(to, from, kBytesPerTexel);
    std::memcpy(to + kBytesPerTexel, from, row);
    std::memcpy(to + kBytesPerTexel + row, from + row - kBytesPerTexel, kBytesPerTexel);
  }
  return padded;
}

}  // namespace

Atlas& Atlas::Instance() {
  static Atlas atlas;
  return atlas;
}

std::optional<AtlasRegion> Atlas::Find(const Key& key) const {
  auto found = _regions.find(key);
  if (found == _regions.end()) return std::nullopt;
  return found->second;
}

AtlasRegion Atlas::Add(const Key& key, glm::ivec2 size, Painter painter) {
  auto [page, origin] = Allocate(size + 2);
  _pending.push_back({page, origin, size, std::move(painter)});
  Vec2 topLeft = Vec2(origin + 1) / Vec2(PageSize(page));
  Vec2 bottomRight = Vec2(origin + 1 + size) / Vec2(PageSize(page));
  return _regions[key] = {page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
}

AtlasRegion Atlas::White() {
  if (auto region = Find({this})) return *region;
  return Add({this}, {1, 1}, [] { return AtlasPixels(kBytesPerTexel, 255); });
}

void Atlas::Trim() {
  Usage used = Used();
  if (!_needed) _needed = used;
  if (used.sharedPages <= std::max(1, _needed->sharedPages) &&
      used.largePictures <= _needed->largePictures + kSpareLargePictures)
    return;
  _pages.clear();
  _regions.clear();
  _pending.clear();
  _needed.reset();
  ++_generation;
}

void Atlas::TakeUploads(const std::function<void(const Upload&)>& receiver) {
  for (const Pending& pending : std::exchange(_pending, {})) {
    receiver({pending.page, pending.origin, pending.size + 2, WithBorder(pending.painter(), pending.size)});
  }
}

std::pair<int, glm::ivec2> Atlas::Allocate(glm::ivec2 size) {
  bool large = int64_t(size.x) * size.y > kLargePictureTexels;
  for (int page = 0; !large && page < PageCount(); ++page) {
    if (auto origin = _pages[page].Allocate(size)) return {page, *origin};
  }
  _pages.push_back({large ? size : glm::ivec2(kPageSize), {}});
  return {PageCount() - 1, _pages.back().Allocate(size).value()};
}

Atlas::Usage Atlas::Used() const {
  int shared = int(std::ranges::count(_pages, glm::ivec2(kPageSize), &Page::size));
  return {shared, PageCount() - shared};
}

std::optional<glm::ivec2> Atlas::Page::Allocate(glm::ivec2 wanted) {
  for (Shelf& shelf : shelves) {
    bool snug = wanted.y <= shelf.height && wanted.y * 3 >= shelf.height * 2;
    if (!snug || shelf.used + wanted.x > size.x) continue;
    return glm::ivec2(std::exchange(shelf.used, shelf.used + wanted.x), shelf.y);
  }
  int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
  if (y + wanted.y > size.y || wanted.x > size.x) return std::nullopt;
  shelves.push_back({y, wanted.y, wanted.x});
  return glm::ivec2(0, y);
}

}  // namespace Pelorix
