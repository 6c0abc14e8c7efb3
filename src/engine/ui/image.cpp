/*
 * Builds the mesh of an image: a plain rectangle, one stretched picture, nine stretched pieces or
 * a grid of tiles, cut to the part that the fill shows. The setters store a value and report a
 * changed mesh; BuildMesh later puts the quads together from those fields. Rects have y up, with
 * `min` at the bottom left. Cutting to the fill comes last, except that AddSliced lays its pieces
 * straight into the part left by a straight fill.
 */
#include "engine/ui/image.h"

#include "engine/reflect/type.h"
#include "engine/ui/sprite.h"

namespace Pelorix {
namespace {

constexpr float kMaxTilesAcross = 64;

// Keeps a slice of the pie about `center`, starting at twelve o'clock. `direction` is 1 for clockwise, else
// -1.
void CutToSector(UiMesh& mesh, const Vec2& center, float amount, float direction) {
  // Cut keeps the side that its second argument points to, and a sector of more than half a turn
  // is not convex, so cuts on one mesh cannot leave it. Clockwise, the right half then stays whole
  // and this copy gives the rest: at 0.75 `behindHand` is (0, -1), which keeps the bottom left
  // quarter.
  UiMesh secondHalf = mesh;
  mesh.Cut(center, {direction, 0});
  float angle = amount * 2 * kPi;
  Vec2 behindHand(-std::cos(angle) * direction, std::sin(angle));
  if (amount <= 0.5f) return mesh.Cut(center, behindHand);
  secondHalf.Cut(center, {-direction, 0});
  secondHalf.Cut(center, behindHand);
  mesh.quads.insert(mesh.quads.end(), secondHalf.quads.begin(), secondHalf.quads.end());
}

void CutToRect(UiMesh& mesh, const Rect& rect) {
  mesh.Cut(rect.min, {1, 0});
  mesh.Cut(rect.min, {0, 1});
  mesh.Cut(rect.max, {-1, 0});
  mesh.Cut(rect.max, {0, -1});
}

}  // namespace

REGISTER_TYPE(Image);

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Optional("sprite", &Image::_sprite)
      .Field("mode", &Image::_mode)
      .Field("scale", &Image::_scale)
      .Field("keepAspect", &Image::_keepAspect)
      .Field("fill", &Image::_fill)
      .Field("fillAmount", &Image::_fillAmount)
      .Field("veil", &Image::_veil);
}

void Image::SetSprite(const Shared<Sprite>& sprite) {
  if (sprite == _sprite) return;
  _sprite = sprite;
  MeshChanged();
  // PreferredSize depends on the sprite, so the layout has to run again too.
  UiLayout::MarkDirty(Owner());
}

void Image::SetKeepAspect(bool keep) {
  _keepAspect = keep;
  MeshChanged();
}

void Image::SetFillAmount(float amount) {
  // NaN becomes 0, as it would never compare equal below and each call would rebuild the mesh.
  amount = std::isnan(amount) ? 0 : Clamp01(amount);
  if (std::exchange(_fillAmount, amount) != amount) MeshChanged();
}

void Image::SetFill(ImageFill fill) {
  _fill = fill;
  MeshChanged();
}

void Image::SetTileOffset(const Vec2& offset) {
  _tileOffset = offset;
  MeshChanged();
}

std::optional<float> Image::PreferredSize(int axis) const {
  if (!_sprite || IsSliced() || _mode == ImageMode::Tiled) return std::nullopt;
  return _sprite->Size()[axis];
}

bool Image::IsOpaque() const {
  // Keeping the aspect may leave bare strips, and a fill counts as see-through even when full.
  return (!_sprite || _sprite->IsOpaque()) && GetColor().a >= 1 && BottomColor().a >= 1 &&
         _fill == ImageFill::None && !_keepAspect;
}

void Image::BuildMesh(UiMesh& mesh) {
  Rect rect = ShownRect();
  bool isEmpty = _fill != ImageFill::None && _fillAmount <= 0;
  bool isClear = GetColor().a <= 0 && BottomColor().a <= 0;
  // Written as a negation so that a NaN size is turned away too.
  if (isEmpty || isClear || !(rect.Size().x > 0 && rect.Size().y > 0)) return;
  if (!_sprite) {
    mesh.Add(rect, Atlas::Instance().White(), GetColor());
  } else if (IsSliced()) {
    AddSliced(mesh, rect);
  } else if (_mode == ImageMode::Tiled) {
    AddTiled(mesh, rect);
  } else {
    mesh.Add(rect, _sprite->Picture(rect.Size() * PixelsPerUnit()), GetColor());
  }
  // Measured over the whole shown rect, so a partly filled image shows its part of the gradient,
  // not a squeezed one.
  ApplyGradient(mesh, 0, rect.min.y, rect.max.y);
  CutToFill(mesh, rect);
}

bool Image::IsSliced() const {
  return _sprite && _sprite->HasBorders() && (_mode == ImageMode::Auto || _mode == ImageMode::Sliced);
}

Rect Image::ShownRect() const {
  const Rect& rect = Area().LocalRect();
  if (!_keepAspect || !_sprite) return rect;
  Vec2 ratio = rect.Size() / _sprite->Size();
  // The smaller ratio makes both sides fit: a 100 by 50 sprite in a 200 by 200 rect has ratios 2
  // and 4, and is shown 200 by 100.
  Vec2 half = _sprite->Size() * std::min(ratio.x, ratio.y) / 2.0f;
  return {rect.Center() - half, rect.Center() + half};
}

Rect Image::FilledPart(Rect rect) const {
  // With width 200, amount 0.25 and a fill from the left, 150 is missing and the right edge moves
  // in to 50. Round fills leave the rect whole.
  Vec2 missing = rect.Size() * (1 - Clamp01(_fillAmount));
  if (_fill == ImageFill::Left) rect.max.x -= missing.x;
  if (_fill == ImageFill::Right) rect.min.x += missing.x;
  if (_fill == ImageFill::Bottom) rect.max.y -= missing.y;
  if (_fill == ImageFill::Top) rect.min.y += missing.y;
  return rect;
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect) const {
  const Vec4& borders = _sprite->Borders();
  const Vec2 before(borders[0], borders[3]), after(borders[2], borders[1]), both = before + after;
  // The ends of a picture that is sliced along one axis only keep their shape as it grows along the other.
  Vec2 stretch = rect.Size() / _sprite->Size();
  float scale = both.y == 0 ? stretch.y : both.x == 0 ? stretch.x : _scale;
  // An axis without borders divides by zero and gives infinity, which sets no limit. Borders of 20
  // and 20 in a width of 30 give 0.75, so they meet without overlapping.
  Vec2 room = rect.Size() / both;
  scale = std::min({scale, room.x, room.y});
  AtlasRegion picture = _sprite->Picture(_sprite->Size() * scale * PixelsPerUnit());

  Rect filled = FilledPart(rect);
  // A short bar narrows its end pieces instead of losing one: borders of 40 together in a filled
  // width of 20 are squeezed to half.
  Vec2 squeeze = glm::min(Vec2(scale), filled.Size() / glm::max(both, 1.0f));
  const Vec2 stops[] = {filled.min, filled.min + before * squeeze, filled.max - after * squeeze, filled.max};
  const Vec2 parts[] = {Vec2(0), before / _sprite->Size(), 1.0f - after / _sprite->Size(), Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Rect piece{{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}};
      if (piece.Size().x <= 0 || piece.Size().y <= 0) continue;
      mesh.Add(piece, picture, GetColor(), {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
    }
  }
}

void Image::AddTiled(UiMesh& mesh, const Rect& rect) const {
  // Tiny tiles are enlarged to a 64th of the rect, which bounds the number of quads.
  Vec2 tile = glm::max(_sprite->Size() * _scale, rect.Size() / kMaxTilesAcross);
  AtlasRegion picture = _sprite->Picture(tile * PixelsPerUnit());
  // Whole tiles of offset change nothing, so 1.25 starts a quarter tile before the edge, as 0.25
  // does. What sticks out is cut off below.
  Vec2 start = rect.min - glm::fract(_tileOffset) * tile;
  Vec2 count = (rect.max - start) / tile;
  for (int y = 0; y < CeilToInt(count.y); ++y) {
    for (int x = 0; x < CeilToInt(count.x); ++x) {
      mesh.Add({start + tile * Vec2(x, y), start + tile * Vec2(x + 1, y + 1)}, picture, GetColor());
    }
  }
  CutToRect(mesh, rect);
}

void Image::CutToFill(UiMesh& mesh, const Rect& rect) const {
  if (_fill == ImageFill::None || _fillAmount >= 1) return;
  if (_fill == ImageFill::Clockwise || _fill == ImageFill::CounterClockwise) {
    CutToSector(mesh, rect.Center(), _fillAmount, _fill == ImageFill::Clockwise ? 1 : -1);
  } else if (!IsSliced()) {
    CutToRect(mesh, FilledPart(rect));
  }
}

}  // namespace Pelorix
