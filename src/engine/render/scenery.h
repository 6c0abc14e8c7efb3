#pragma once

#include "engine/core/shared.h"
#include "engine/physics/triangle_source.h"
#include "engine/render/mesh_data.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Model;

// A solid model that stays where it was when enabled. It is merged with its neighbours, casts a shadow on
// land and sea, and gets a ring of foam where it stands in water. Switching one on or off redoes the shadows
// of the whole world, so what comes and goes in play should be a ModelRenderer.
class Scenery : public Component, public TriangleSource {
 public:
  static void Describe(Type<Scenery>& type);

  std::vector<Vec3> CollisionTriangles() override;

 private:
  void Enabling() override;
  void Disabling() override;

  Shared<Model> _model;
  SlotColors _colors;
  Color _tint;
  float _sway = 0;  // 0..1: how much the wind moves its top.
};

}  // namespace Pelorix
