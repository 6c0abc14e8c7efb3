/*
 * Turns a renderer's model, slot colours and material into one entry of the view list per
 * collection. The painted mesh is fetched lazily: changing the model or the colours drops it, and
 * the next Collect asks PaintedMesh for another. Renderers that ask for the same model and colours
 * share a mesh through a list of weak references.
 */
#include "engine/render/model_renderer.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "engine/render/view_list.h"

namespace Pelorix {
namespace {

constexpr float kWriggleRadiansPerSecond = 12;

// The weak pointer lets a mesh die with its last user. The entry itself, with its hold on the
// model, stays until a later request clears it out.
struct PaintedModel {
  Shared<Model> model;
  SlotColors colors;
  std::weak_ptr<const MeshData> mesh;
};

}  // namespace

std::shared_ptr<const MeshData> PaintedMesh(const Shared<Model>& model, const SlotColors& colors) {
  // With nothing to paint, the model's own mesh is returned without copying. The pointer shares
  // ownership of the model, so the mesh lives as long as the pointer does.
  if (colors.empty() || model->Mesh().slots.empty()) return {model.Pointer(), &model->Mesh()};
  static std::vector<PaintedModel> painted;
  std::erase_if(painted, [](const PaintedModel& entry) { return entry.mesh.expired(); });
  for (const PaintedModel& entry : painted) {
    if (entry.model == model && std::ranges::equal(entry.colors, colors)) return entry.mesh.lock();
  }
  // Recolours a copy, because the model's own mesh also serves unpainted users.
  const auto mesh = std::make_shared<MeshData>(model->Mesh());
  mesh->Recolor(colors);
  painted.push_back({model, colors, mesh});
  return mesh;
}

REGISTER_TYPE(ModelRenderer);

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
  type.Optional("model", &ModelRenderer::_model)
      .Field("colors", &ModelRenderer::_colors)
      .Optional("material", &ModelRenderer::_material)
      .Field("tint", &ModelRenderer::Tint)
      .Field("glow", &ModelRenderer::Glow)
      .Field("wriggle", &ModelRenderer::Wriggle);
}

// The colours stay, so they are applied to the new model's slots as well.
void ModelRenderer::SetModel(Shared<Model> model) {
  _model = std::move(model);
  _mesh.reset();
}

// Merges into the earlier colours: setting one slot and later another leaves both painted.
void ModelRenderer::SetColors(const SlotColors& colors) {
  for (const auto& [slot, color] : colors) _colors[slot] = color;
  _mesh.reset();
}

// The new material may be shared, so the next OwnMaterial copies it again.
void ModelRenderer::SetMaterial(Shared<Material> material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

// Copies at most once until SetMaterial is called; without a material it starts from a default
// one.
const Shared<Material>& ModelRenderer::OwnMaterial() {
  if (!_ownsMaterial) _material = _material ? MakeShared<Material>(*_material) : MakeShared<Material>();
  _ownsMaterial = true;
  return _material;
}

std::vector<Vec3> ModelRenderer::CollisionTriangles() { return _model->Mesh().Corners(); }

void ModelRenderer::Collect(ViewList& list) {
  if (!_model) return;
  if (!_mesh) _mesh = PaintedMesh(_model, _colors);
  ModelLook look{.tint = Tint, .glow = Glow, .wriggle = Wriggle};
  look.wrigglePhase = GameTime::Now() * kWriggleRadiansPerSecond;
  if (_material) {
    // Tints multiply while the stronger glow wins: glows of 0.3 and 0.7 give 0.7, not 1. Stripes
    // come from the material alone.
    look.tint = look.tint * _material->Tint;
    look.glow = std::max(look.glow, _material->Glow);
    look.stripes = _material->Stripes;
    look.stripeScale = _material->TextureScale;
    look.stripeOffset = _material->TextureOffset.x + _material->TextureOffset.y;
  }
  list.Add({_mesh, Owner().WorldMatrix(), look});
}

}  // namespace Pelorix
