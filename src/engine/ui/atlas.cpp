/*
 * Packs pictures into shared pages, gives large ones a page of their own, and remembers them by
 * key. Add reserves the space and returns texture coordinates at once, while the painter waits in
 * the entry until TakeUploads runs it. Find and Add stamp an entry with the current generation,
 * and ForgetOldest gives up only entries with an older stamp, so regions handed out in this
 * generation stay put. Trim starts the next generation once enough texels have been added.
 */
#include "engine/ui/atlas.h"

#include <cstring>
#include <utility>

#include "engine/ui/atlas_grid.h"

namespace Pelorix {
namespace {

constexpr int64_t kPageTexels = int64_t(Atlas::kPageSize) * Atlas::kPageSize;
// A backdrop gets a texture of its own rather than crowd the icons out of the shared one.
constexpr int64_t kLargePictureTexels = kPageTexels / 8;
constexpr int64_t kAwkwardPictureTexels = kPageTexels / 128;
// Pictures with their own page that are no longer shown are kept up to this: a backdrop or two that the
// player may come back to.
constexpr int64_t kSpareLargeTexels = kPageTexels / 4;
constexpr int64_t kTexelsPerGeneration = kPageTexels / 16;
constexpr int kBytesPerTexel = 4;

int64_t Texels(glm::ivec2 size) { return int64_t(size.x) * size.y; }

// Repeats the edge texels once all round, so that filtering never reads a neighbour.
AtlasPixels WithBorder(const AtlasPixels& pixels, glm::ivec2 size) {
  size_t row = size_t(size.x) * kBytesPerTexel;
  size_t paddedRow = row + 2 * kBytesPerTexel;
  AtlasPixels padded(paddedRow * (size.y + 2));
  // Pixels of the wrong length give a wholly transparent picture, since the copies below would
  // read outside them.
  if (pixels.size() != row * size.y) return padded;
  for (int y = 0; y < size.y + 2; ++y) {
    // For a height of 3 the padded rows 0 to 4 read the source rows 0, 0, 1, 2 and 2.
    const uint8_t* from = &pixels[Clamp(y - 1, 0, size.y - 1) * row];
    uint8_t* to = &padded[y * paddedRow];
    std::memcpy(to, from, kBytesPerTexel);
    std::memcpy(to + kBytesPerTexel, from, row);
    std::memcpy(to + kBytesPerTexel + row, from + row - kBytesPerTexel, kBytesPerTexel);
  }
  return padded;
}

}  // namespace

// A size of zero marks a slot that AddPage may fill again.
struct Atlas::Page {
  glm::ivec2 size{0};
  // None when the page is one picture's own.
  std::optional<AtlasGrid> grid;
};

// Defined here because the vector of pages needs the complete Page, which the header only
// declares.
Atlas::Atlas() = default;
Atlas::~Atlas() = default;

Atlas& Atlas::Instance() {
  static Atlas atlas;
  return atlas;
}

std::optional<AtlasRegion> Atlas::Find(const Key& key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return std::nullopt;
  found->second.lastGeneration = _generation;
  return found->second.region;
}

AtlasRegion Atlas::Add(const Key& key, glm::ivec2 size, Painter painter) {
  const Place place = Allocate(size + 2);
  // The 1 skips the border: a picture 62 wide at origin 0 of a 2048 page spans u from 1/2048 to
  // 63/2048. Rows are stored top first, so the bottom edge has the larger v.
  const Vec2 topLeft = Vec2(place.origin + 1) / Vec2(PageSize(place.page));
  const Vec2 bottomRight = Vec2(place.origin + 1 + size) / Vec2(PageSize(place.page));
  const AtlasRegion region{place.page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}};
  _entries[key] = {place, size + 2, region, _generation, std::move(painter)};
  _hasUnpainted = true;
  _texelsAddedInGeneration += Texels(size);
  return region;
}

AtlasRegion Atlas::White() {
  if (auto region = Find({this})) return *region;
  return Add({this}, {1, 1}, [] { return AtlasPixels(kBytesPerTexel, 255); });
}

void Atlas::Trim() {
  // Only a generation's first frame says what is no longer shown.
  const bool wasFirstFrame = std::exchange(_isFirstFrameOfGeneration, false);
  while (wasFirstFrame && SpareTexelsOfOwnPages() > kSpareLargeTexels) {
    ForgetOldest([this](const Entry& entry) { return !IsShared(entry); });
  }
  // That is 262144 texels, or 64 pictures of 64 by 64. While nothing is added the generation
  // stays, and callers can keep their regions.
  if (_texelsAddedInGeneration < kTexelsPerGeneration) return;
  _texelsAddedInGeneration = 0;
  _isFirstFrameOfGeneration = true;
  ++_generation;
}

int Atlas::PageCount() const { return int(_pages.size()); }

glm::ivec2 Atlas::PageSize(int page) const { return _pages.at(page).size; }

void Atlas::TakeUploads(const std::function<void(const Upload&)>& receiver) {
  if (!std::exchange(_hasUnpainted, false)) return;
  for (auto& [key, entry] : _entries) {
    if (!entry.painter) continue;
    // Taken out of the entry before it runs, so that each picture is painted only once.
    const AtlasPixels pixels = std::exchange(entry.painter, nullptr)();
    receiver({entry.place.page, entry.place.origin, entry.size, WithBorder(pixels, entry.size - 2)});
  }
}

Atlas::Place Atlas::Allocate(glm::ivec2 size) {
  // A picture of 1024 by 512 is 1026 by 514 with its border, just over the limit of 524288 texels.
  if (Texels(size) > kLargePictureTexels) return AddPage(size, false);
  // Each failed try gives up the longest unused shared pictures, until only those of the current
  // generation are left.
  do {
    if (const std::optional<Place> place = AllocateShared(size)) return *place;
  } while (ForgetOldest([this](const Entry& entry) { return IsShared(entry); }));
  // One picture that finds no gap is not worth a whole new page.
  const bool hasSharedPage =
      std::ranges::any_of(_pages, [](const Page& page) { return page.grid.has_value(); });
  if (hasSharedPage && Texels(size) > kAwkwardPictureTexels) return AddPage(size, false);
  AddPage(glm::ivec2(kPageSize), true);
  // The largest picture plus its border just fills an empty page; a longer side that gets this far
  // makes value() throw.
  return AllocateShared(size).value();
}

std::optional<Atlas::Place> Atlas::AllocateShared(glm::ivec2 size) {
  for (int page = 0; page < PageCount(); ++page) {
    if (!_pages[page].grid) continue;
    if (const std::optional<glm::ivec2> origin = _pages[page].grid->Take(size)) return Place{page, *origin};
  }
  return std::nullopt;
}

Atlas::Place Atlas::AddPage(glm::ivec2 size, bool isShared) {
  // Slots are used again but never erased, so that the page numbers in other entries keep their
  // meaning.
  auto page = std::ranges::find(_pages, glm::ivec2(0), &Page::size);
  if (page == _pages.end()) page = _pages.emplace(page);
  page->size = size;
  if (isShared) page->grid.emplace();
  return {int(page - _pages.begin())};
}

bool Atlas::IsShared(const Entry& entry) const { return _pages[entry.place.page].grid.has_value(); }

bool Atlas::ForgetOldest(const std::function<bool(const Entry&)>& test) {
  // Starting from the current generation means that what was asked for in it can never be chosen.
  int oldest = _generation;
  for (const auto& [key, entry] : _entries) {
    if (test(entry)) oldest = std::min(oldest, entry.lastGeneration);
  }
  if (oldest == _generation) return false;
  // All passing entries of that oldest generation go together, not just one.
  std::erase_if(_entries, [&](const auto& item) {
    const Entry& entry = item.second;
    if (entry.lastGeneration != oldest || !test(entry)) return false;
    Page& page = _pages[entry.place.page];
    if (page.grid) page.grid->Release(entry.place.origin, entry.size);
    // An own page goes with its picture, a shared one when its last cell is free.
    if (!page.grid || page.grid->IsEmpty()) page = {};
    return true;
  });
  return true;
}

int64_t Atlas::SpareTexelsOfOwnPages() const {
  int64_t texels = 0;
  for (const auto& [key, entry] : _entries) {
    if (entry.lastGeneration != _generation && !IsShared(entry)) texels += Texels(entry.size);
  }
  return texels;
}

}  // namespace Pelorix
