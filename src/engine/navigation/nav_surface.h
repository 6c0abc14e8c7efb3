#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Pelorix {

// Makes the navigation mesh from the enabled solid colliders and NavAreas of the loaded scenes, on its first
// frame or when first asked. It is not made again when they change. One surface is in use at a time.
class NavSurface : public Component {
 public:
  static void Describe(Type<NavSurface>& type);
  // The one enabled last; empty when there is none.
  static Ref<NavSurface> Current();

  // Null when nothing can be walked on.
  NavMesh* Mesh();
  // For a level that is put together by code.
  void Rebuild();
  // The mesh only roughly follows the ground. This is where feet belong at one of its points.
  Vec3 Footing(const Vec3& meshPoint) const;

  LayerMask groundLayers;
  LayerMask obstacleLayers;
  NavBuildSettings settings;

 private:
  void Enabling() override;
  void FirstFrame() override { Mesh(); }
  void Disabling() override;

  NavGeometry CollectGeometry() const;

  bool _built = false;
  std::unique_ptr<NavMesh> _mesh;
};

}  // namespace Pelorix
