#pragma once

#include <memory>

#include "engine/core/math.h"

namespace Pelorix {

class GlProgram;
class GlTexture;
class StillWorld;

// The pictures that land and sea are shaded from (see content/shaders/ground.glsl): how far each place is
// from a shore, where the scenery's shadows fall, and a tile of ripples. The first two are worked out anew
// only when the still world has changed, which makes soft shadows all but free.
class GroundMaps {
 public:
  explicit GroundMaps(const Vec3& towardsSun);
  ~GroundMaps();

  void Update(const StillWorld& world);
  void ApplyTo(const GlProgram& program) const;

 private:
  int _revision = -1;
  Vec2 _shadowSlant;  // How far a shadow falls from below its caster, for each unit of height.
  Rect _area;
  std::unique_ptr<GlTexture> _shore;
  std::unique_ptr<GlTexture> _shadows;
  std::unique_ptr<GlTexture> _ripples;
};

}  // namespace Pelorix
