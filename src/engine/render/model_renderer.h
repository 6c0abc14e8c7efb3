#pragma once

#include <memory>

#include "engine/core/shared.h"
#include "engine/physics/triangle_source.h"
#include "engine/render/mesh_data.h"
#include "engine/render/renderable.h"

namespace Pelorix {

class Material;
class Model;

// Draws a model that may move or change. All of them together cost one draw call, and the see-through ones
// another. What stands still for good should be Scenery, which is cheaper and casts a shadow.
class ModelRenderer : public Renderable, public TriangleSource {
 public:
  static void Describe(Type<ModelRenderer>& type);

  const Shared<Model>& GetModel() const { return _model; }
  void SetModel(Shared<Model> model);
  // Paints the model's named slots. Slots that are not named keep their colour, and unknown names do nothing.
  void SetColors(const SlotColors& colors);

  const Shared<Material>& GetMaterial() const { return _material; }
  void SetMaterial(Shared<Material> material);
  // The material, first made this renderer's own copy, so that changing it changes no other model.
  const Shared<Material>& OwnMaterial();

  void Collect(ViewList& list) override;
  std::vector<Vec3> CollisionTriangles() override;

  Color Tint;         // An alpha below 1 makes the model see-through.
  float Glow = 0;     // 1 shows the colours whatever the light.
  float Wriggle = 0;  // How far a fish's tail swings, in the model's own units.

 private:
  Shared<Model> _model;
  SlotColors _colors;
  Shared<Material> _material;
  bool _ownsMaterial = false;
  std::shared_ptr<const MeshData> _mesh;
};

// The model's mesh with these colours in its slots. Equal requests share one mesh while it is in use.
std::shared_ptr<const MeshData> PaintedMesh(const Shared<Model>& model, const SlotColors& colors);

}  // namespace Pelorix
