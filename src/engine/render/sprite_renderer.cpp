#include "engine/render/sprite_renderer.h"

#include "engine/engine.h"
#include "engine/render/view_list.h"
#include "engine/ui/atlas.h"
#include "engine/ui/sprite.h"

namespace Pelorix {
namespace {

constexpr float kPictureTexels = 256;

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
  batch.Add(center, right * half.x, up * half.y, _sprite->Picture(Vec2(kPictureTexels)), Tint, _additive);
}

}  // namespace Pelorix
