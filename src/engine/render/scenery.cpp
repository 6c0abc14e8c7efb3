/*
 * Registers a painted model with the shared StillWorld when enabled and takes it out when
 * disabled, using `this` as the key.
 */
#include "engine/render/scenery.h"

#include "engine/engine.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/still_world.h"

namespace Pelorix {

REGISTER_TYPE(Scenery);

void Scenery::Describe(Type<Scenery>& type) {
  type.Field("model", &Scenery::_model)
      .Field("colors", &Scenery::_colors)
      .Field("tint", &Scenery::_tint)
      .Field("sway", &Scenery::_sway);
}

std::vector<Vec3> Scenery::CollisionTriangles() { return _model->Mesh().Corners(); }

void Scenery::Enabling() {
  if (!_model) return;
  StillWorld::Get().AddScenery(
      this, Owner().Layer(),
      {PaintedMesh(_model, _colors), Owner().WorldMatrix(), {.tint = _tint, .sway = _sway}});
}

// This runs even if there was no model to add, so Remove must accept a key it does not hold.
void Scenery::Disabling() { StillWorld::Get().Remove(this); }

}  // namespace Pelorix
