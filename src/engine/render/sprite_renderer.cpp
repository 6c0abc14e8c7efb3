#include "engine/render/sprite_renderer.h"

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/view_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace Pelorix {
namespace {

constexpr float kPictureTexels = 256;

// How many pixels a world unit covers at this point.
float PixelsPerUnitAt(const View& view, const Vec3& point) {
  const Vec4 foot = view.worldToClip * Vec4(point, 1);
  const Vec4 head = view.worldToClip * Vec4(point + view.up, 1);
  return foot.w > 0 ? (head.y - foot.y) / foot.w * float(Screen::Height()) / 2 : 0;
}

}  // namespace

REGISTER_TYPE(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Optional("sprite", &SpriteRenderer::_sprite)
      .Field("color", &SpriteRenderer::Tint)
      .Field("size", &SpriteRenderer::Size)
      .Field("facesCamera", &SpriteRenderer::_facesCamera)
      .Field("additive", &SpriteRenderer::_additive)
      .Field("underEffects", &SpriteRenderer::_underEffects)
      .Field("overCanvases", &SpriteRenderer::_overCanvases);
}

void SpriteRenderer::Collect(ViewList& list) {
  if (!_sprite) return;
  const Vec3 center = Owner().Position();
  const Vec2 half = Size * Vec2(Owner().WorldScale()) / 2.0f;
  if (!list.view.Sees({center - glm::length(half), center + glm::length(half)})) return;
  const Vec3 right = _facesCamera ? list.view.right : Owner().Right();
  const Vec3 up = _facesCamera ? list.view.up : Owner().Up();
  EffectBatch& batch = _overCanvases ? list.overCanvases : _underEffects ? list.shadows : list.effects;
  // Beside the UI a picture must be as crisp as the UI's own. The object's scale is left out, so that
  // animating it paints no new pictures.
  const Vec2 texels = _overCanvases ? Size * PixelsPerUnitAt(list.view, center) : Vec2(kPictureTexels);
  batch.Add(center, right * half.x, up * half.y, _sprite->Picture(texels), Tint, _additive);
}

}  // namespace Pelorix
