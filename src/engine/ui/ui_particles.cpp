/*
 * Draws the particles of the emitter on the same object as quads of a UI graphic. While the
 * emitter plays, the mesh is marked as changed each frame, and BuildMesh turns every particle into
 * a coloured, rotated quad in the object's local space.
 */
#include "engine/ui/ui_particles.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/render/particle_emitter.h"

namespace Pelorix {

REGISTER_TYPE(UiParticles);

void UiParticles::Check(ContentCheck& check) const {
  if (!Owner().Get<ParticleEmitter>()) check.Problem("UiParticles needs a ParticleEmitter on its object");
}

void UiParticles::Wake() {
  Graphic::Wake();
  _emitter = Owner().Get<ParticleEmitter>();
  _emitter->KeepToCanvas();
}

void UiParticles::LateFrame() {
  // _showsAny still holds the last frame's answer, so there is one more rebuild after playing
  // ends, which clears the final particles.
  if (_showsAny || (_emitter && _emitter->IsPlaying())) MeshChanged();
  _showsAny = _emitter && _emitter->IsPlaying();
}

void UiParticles::BuildMesh(UiMesh& mesh) {
  const float unit = std::abs(Owner().WorldScale().x);
  if (!_emitter || _emitter->ParticleCount() == 0 || unit == 0) return;
  const AtlasRegion picture = _emitter->Picture(PixelsPerUnit());
  for (int i = 0; i < _emitter->ParticleCount(); ++i) {
    const ParticleEmitter::Look look = _emitter->LookOf(i);
    const Vec2 center = Owner().ToLocal(look.position);
    // Undoes the object's world scale: a size of 0.5 at scale 0.01 is 50 local units, so half is
    // 25. A scale of 0 has returned above.
    const Vec2 half(look.size / unit / 2);
    const glm::mat2 turn(std::cos(look.radians), std::sin(look.radians), -std::sin(look.radians),
                         std::cos(look.radians));
    UiQuad& quad = mesh.Add({-half, half}, picture, look.color * GetColor());
    quad.additive = _emitter->IsAdditive();
    // The quad was built around the origin so that it turns about its own centre before it is
    // moved into place.
    for (UiVertex& corner : quad.corners) corner.position = center + turn * corner.position;
  }
}

}  // namespace Pelorix
