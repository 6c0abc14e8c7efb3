#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"

namespace Pelorix {

// Premultiplied RGBA, top row first.
using AtlasPixels = std::vector<uint8_t>;

// Where a picture lies in the atlas. `uv.min` is the picture's bottom left corner.
struct AtlasRegion {
  int page = 0;
  Rect uv;

  // The texture coordinate of a point given in 0..1 from the picture's bottom left.
  Vec2 At(const Vec2& fraction) const { return uv.min + uv.Size() * fraction; }
};

// The textures that sprites and glyphs share, so that a whole screen is drawn in a few calls. It only hands
// out space: a picture is painted when somebody takes the uploads, which a run without drawing never does.
// Painting is slow, so a picture stays until its room is needed.
class Atlas {
 public:
  // Names one picture: its owner (a sprite, a font) and which of the owner's pictures it is.
  struct Key {
    const void* owner = nullptr;
    uint32_t variant = 0;
    bool operator==(const Key&) const = default;
  };
  using Painter = std::function<AtlasPixels()>;

  struct Upload {
    int page = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    AtlasPixels pixels;
  };

  static constexpr int kPageSize = 2048;
  static constexpr int kMaxPictureSize = kPageSize - 2;

  static Atlas& Instance();

  Atlas();
  ~Atlas();

  // Whatever is found or added keeps its place for the rest of the generation.
  std::optional<AtlasRegion> Find(const Key& key);
  AtlasRegion Add(const Key& key, glm::ivec2 size, Painter painter);
  // One white texel, for plain colours.
  AtlasRegion White();

  // Call between frames. Now and then it begins a new generation, in which all that is still shown has to be
  // asked for again: that is how the atlas learns what it may give up.
  void Trim();
  // Regions are valid for as long as this stays the same.
  int Generation() const { return _generation; }

  int PageCount() const;
  // Zero for a page that has been given up. Its number may come back with another size.
  glm::ivec2 PageSize(int page) const;
  // Paints what was added since the last call.
  void TakeUploads(const std::function<void(const Upload&)>& receiver);

 private:
  struct Page;
  struct Place {
    int page = 0;
    glm::ivec2 origin{0};
  };
  struct Entry {
    Place place;
    glm::ivec2 size{0};  // With its border.
    AtlasRegion region;
    int lastGeneration = 0;
    Painter painter;  // Until it has been painted.
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const void*>()(key.owner) * 31 + key.variant; }
  };

  Place Allocate(glm::ivec2 size);
  std::optional<Place> AllocateShared(glm::ivec2 size);
  Place AddPage(glm::ivec2 size, bool isShared);
  bool IsShared(const Entry& entry) const;
  // Of those pictures that pass the test and were not asked for in this generation, the longest unused.
  bool ForgetOldest(const std::function<bool(const Entry&)>& test);
  int64_t SpareTexelsOfOwnPages() const;

  std::vector<Page> _pages;
  std::unordered_map<Key, Entry, KeyHash> _entries;
  bool _hasUnpainted = false;
  int _generation = 1;
  bool _isFirstFrameOfGeneration = false;
  int64_t _texelsAddedInGeneration = 0;
};

}  // namespace Pelorix
