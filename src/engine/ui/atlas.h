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

  std::optional<AtlasRegion> Find(const Key& key) const;
  AtlasRegion Add(const Key& key, glm::ivec2 size, Painter painter);
  // One white texel, for plain colours.
  AtlasRegion White();

  // Call between frames. Forgets everything once old screens have filled the atlas; what is still shown comes
  // back by itself.
  void Trim();
  // Regions are valid for as long as this stays the same.
  int Generation() const { return _generation; }

  int PageCount() const { return int(_pages.size()); }
  glm::ivec2 PageSize(int page) const { return _pages.at(page).size; }
  // Paints what was added since the last call.
  void TakeUploads(const std::function<void(const Upload&)>& receiver);

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };
  struct Page {
    glm::ivec2 size{0};
    std::vector<Shelf> shelves;

    std::optional<glm::ivec2> Allocate(glm::ivec2 wanted);
  };
  struct Pending {
    int page = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};
    Painter painter;
  };
  struct Usage {
    int sharedPages = 0, largePictures = 0;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const { return std::hash<const void*>()(key.owner) * 31 + key.variant; }
  };

  std::pair<int, glm::ivec2> Allocate(glm::ivec2 size);
  Usage Used() const;

  std::vector<Page> _pages;
  std::unordered_map<Key, AtlasRegion, KeyHash> _regions;
  std::vector<Pending> _pending;
  int _generation = 1;
  // What the first frame after the last trim needed: trimming below that would only repaint every frame.
  std::optional<Usage> _needed = Usage{0, 0};
};

}  // namespace Pelorix
