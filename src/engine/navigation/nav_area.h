#pragma once

#include "engine/navigation/nav_mesh_builder.h"
#include "engine/scene/component.h"

namespace Pelorix {

// A box that gives the walkable ground inside it an area number; all other ground is area 0. Where two
// overlap, the later one in the scene wins.
class NavArea : public Component {
 public:
  static void Describe(Type<NavArea>& type);
  void Check(ContentCheck& check) const override;

  NavGeometry::Volume WorldVolume() const;

  int area = 0;
  Vec3 center{0};
  Vec3 size{1};
};

}  // namespace Pelorix
