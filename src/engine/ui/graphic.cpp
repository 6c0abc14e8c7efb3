/*
 * Caches the mesh of a graphic together with the rectangle, scale and atlas generation that it was
 * built for, and Mesh builds it again when one of them differs or the mesh was marked stale.
 */
#include "engine/ui/graphic.h"

#include "engine/reflect/type.h"

namespace Pelorix {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::_color)
      .Field("colorBottom", &Graphic::_colorBottom)
      .Field("blocksTouches", &Graphic::_blocksTouches)
      .Field("touchPadding", &Graphic::_touchPadding);
}

void Graphic::SetColor(const Color& color) {
  // Compared with the colour in effect, so spelling out the default colour costs no rebuild.
  if (color != GetColor()) MeshChanged();
  _color = color;
}

Rect Graphic::TouchRect() const {
  const Rect& rect = Area().LocalRect();
  return {rect.min - _touchPadding, rect.max + _touchPadding};
}

const UiMesh& Graphic::Mesh(float pixelsPerUnit) {
  const Rect& rect = Area().LocalRect();
  int generation = Atlas::Instance().Generation();
  if (!_meshIsStale && rect == _builtRect && pixelsPerUnit == _builtPixelsPerUnit &&
      generation == _builtGeneration) {
    return _mesh;
  }
  // All of this is noted before the build: BuildMesh can read the new scale through PixelsPerUnit,
  // and a MeshChanged raised meanwhile counts for the next call.
  _meshIsStale = false;
  _builtRect = rect;
  _builtPixelsPerUnit = pixelsPerUnit;
  _builtGeneration = generation;
  _mesh.quads.clear();
  Guarded(this, [this] { BuildMesh(_mesh); });
  return _mesh;
}

void Graphic::ApplyGradient(UiMesh& mesh, size_t first, float bottom, float top) const {
  if (!_colorBottom || top <= bottom) return;
  for (size_t i = first; i < mesh.quads.size(); ++i) {
    for (UiVertex& corner : mesh.quads[i].corners) {
      // From bottom 0 to top 40, a corner at 10 keeps a quarter of its own colour.
      corner.color = Lerp(*_colorBottom, corner.color, (corner.position.y - bottom) / (top - bottom));
    }
  }
}

}  // namespace Pelorix
