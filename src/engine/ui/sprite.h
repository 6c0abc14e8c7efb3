#pragma once

#include <functional>
#include <string>

#include "engine/reflect/asset.h"
#include "engine/ui/atlas.h"

namespace Pelorix {

// A picture: "art/icons/coin" (an SVG file), "flags/se" or "models/fish/perch". It is painted only when it is
// drawn, at about the size it is shown. One name always gives the same Sprite.
class Sprite : public Asset {
 public:
  static Shared<Sprite> LoadByName(const std::string& name);

  // In UI units.
  const Vec2& Size() const { return _size; }
  // The nine-slice borders: left, top, right, bottom.
  const Vec4& Borders() const { return _borders; }
  bool HasBorders() const { return _borders != Vec4(0); }

  // Whether it promises to hide all that is behind it.
  bool IsOpaque() const { return _opaque; }

  // Its place in the atlas, sharp enough to be shown this many pixels large. Valid for this frame, or for as
  // long as the atlas keeps its generation.
  AtlasRegion Picture(const Vec2& pixelSize) const;

 private:
  void ReadSvg(const std::string& file);
  void ReadFlag(const std::string& country);
  void ReadModel(const std::string& name);

  Vec2 _size{1};
  Vec4 _borders{0};
  bool _opaque = false;
  float _maxPixels = Atlas::kMaxPictureSize;
  std::function<AtlasPixels(glm::ivec2 size)> _paint;
};

}  // namespace Pelorix
