#pragma once

#include <optional>

#include "engine/ui/ui_component.h"
#include "engine/ui/ui_mesh.h"

namespace Pelorix {

// Something that a canvas draws, and that may take touches. Its mesh is kept until its rectangle changes or
// it calls MeshChanged; moving, fading and clipping it cost no rebuild.
class Graphic : public UiComponent {
 public:
  static void Describe(Type<Graphic>& type);

  Color GetColor() const { return _color.value_or(DefaultColor()); }
  void SetColor(const Color& color);
  void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
  Rect TouchRect() const;

  // Where the mesh will lie, if that is known without building it: what is out of sight is then never built.
  virtual std::optional<Rect> Bounds() const { return std::nullopt; }
  // Whether nothing shows through anywhere in its rectangle.
  virtual bool IsOpaque() const { return false; }
  const UiMesh& Mesh(float pixelsPerUnit);

 protected:
  explicit Graphic(bool blocksTouches = false) : _blocksTouches(blocksTouches) {}

  // Adds quads, in the object's own space, to an empty mesh. It must not change the scene.
  virtual void BuildMesh(UiMesh& mesh) = 0;
  virtual Color DefaultColor() const { return kWhite; }

  void MeshChanged() { _meshIsStale = true; }
  // While building: about how many pixels a UI unit covers, for Sprite::Picture.
  float PixelsPerUnit() const { return _builtPixelsPerUnit; }
  Color BottomColor() const { return _colorBottom.value_or(GetColor()); }
  // Shades the quads from `first` on towards `colorBottom`, if there is one, between two heights.
  void ApplyGradient(UiMesh& mesh, size_t first, float bottom, float top) const;

 private:
  std::optional<Color> _color;
  std::optional<Color> _colorBottom;
  bool _blocksTouches;
  float _touchPadding = 0;

  UiMesh _mesh;
  bool _meshIsStale = true;
  Rect _builtRect;
  float _builtPixelsPerUnit = 0;
  int _builtGeneration = 0;
};

}  // namespace Pelorix
