#pragma once

#include "engine/core/shared.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_layout.h"

namespace Pelorix {

class Sprite;

NAMED_ENUM(ImageMode, Auto, Simple, Sliced, Tiled);
// Where a partly filled image grows from.
NAMED_ENUM(ImageFill, None, Left, Right, Bottom, Top, Clockwise, CounterClockwise);

// Shows a sprite, or a plain colour when it has none.
class Image : public Graphic, public SizeSource {
 public:
  Image() : Graphic(true) {}
  static void Describe(Type<Image>& type);

  const Shared<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(const Shared<Sprite>& sprite);
  void SetKeepAspect(bool keep);

  float FillAmount() const { return _fillAmount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  void SetFill(ImageFill fill);

  // Slides a tiled image, in tiles.
  const Vec2& TileOffset() const { return _tileOffset; }
  void SetTileOffset(const Vec2& offset);

  std::optional<float> PreferredSize(int axis) const override;
  std::optional<Rect> Bounds() const override { return Area().LocalRect(); }

  bool IsOpaque() const override;
  // A see-through shade that takes the touch, yet leaves what lies under it in sight.
  bool IsVeil() const { return _veil; }

 private:
  void BuildMesh(UiMesh& mesh) override;

  bool IsSliced() const;
  Rect ShownRect() const;
  // The part of `rect` that a straight fill shows.
  Rect FilledPart(Rect rect) const;
  void AddSliced(UiMesh& mesh, const Rect& rect) const;
  void AddTiled(UiMesh& mesh, const Rect& rect) const;
  void CutToFill(UiMesh& mesh, const Rect& rect) const;

  Shared<Sprite> _sprite;
  ImageMode _mode = ImageMode::Auto;
  float _scale = 1;
  bool _keepAspect = false;
  ImageFill _fill = ImageFill::None;
  float _fillAmount = 1;
  Vec2 _tileOffset{0};
  bool _veil = false;
};

}  // namespace Pelorix
