#pragma once

#include "engine/ui/graphic.h"

namespace Pelorix {

class ParticleEmitter;

// Shows the ParticleEmitter of its object in a canvas, at its place in the drawing order.
class UiParticles : public Graphic {
 public:
  void Check(ContentCheck& check) const override;

 private:
  void Wake() override;
  void LateFrame() override;
  void BuildMesh(UiMesh& mesh) override;

  Ref<ParticleEmitter> _emitter;
  bool _showsAny = false;
};

}  // namespace Pelorix
