#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Canvas;
class Graphic;
class LayoutController;
class UiComponent;

NAMED_ENUM(Anchor, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill,
           FillTop, FillMiddle, FillBottom, FillLeft, FillCenter, FillRight);
// In 0..1 from the bottom left.
Rect AnchorsOf(Anchor anchor);

// A member's number is its index in a Vec2.
NAMED_ENUM(UiAxis, Horizontal, Vertical);

// The rectangle of a piece of UI, tied by its anchors to that of the nearest ancestor with one. The object's
// position is the rectangle's pivot: writing either moves both. Every change takes effect at once, also on
// inactive objects.
class UiRect final : public Component {
 public:
  // The UI components that share an object, sorted once so that the frame's walk need not search.
  struct Parts {
    Canvas* canvas = nullptr;
    std::vector<UiComponent*> all;
    std::vector<Graphic*> graphics;
    std::vector<LayoutController*> layouts;
  };

  static void Describe(Type<UiRect>& type);
  // Gives an object that has none a rectangle that fills its parent.
  static UiRect& Of(SceneObject& object);
  // Null when the object has none.
  static UiRect* On(const SceneObject& object);

  // In 0..1 of the parent's rectangle; they may lie outside it. Setting these keeps the anchored position and
  // the size delta.
  Vec2 AnchorMin() const;
  Vec2 AnchorMax() const;
  Vec2 Pivot() const;
  void SetAnchors(const Vec2& min, const Vec2& max);
  void SetAnchorMin(const Vec2& min) { SetAnchors(min, AnchorMax()); }
  void SetAnchorMax(const Vec2& max) { SetAnchors(AnchorMin(), max); }
  void SetPivot(const Vec2& pivot);

  // From the anchors (weighted by the pivot, when they are apart) to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vec2& position);
  // The size less the distance between the anchors.
  Vec2 SizeDelta() const;
  void SetSizeDelta(const Vec2& sizeDelta);
  // From each anchor to its corner. Setting one leaves the other corner where it is.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsets(const Vec2& min, const Vec2& max);
  void SetOffsetMin(const Vec2& min) { SetOffsets(min, OffsetMax()); }
  void SetOffsetMax(const Vec2& max) { SetOffsets(OffsetMin(), max); }

  Vec2 Size() const { return _rect.Size(); }
  void SetSize(const Vec2& size);
  // Axis 0 is x and 1 is y.
  void SetSize(int axis, float size);
  // For layouts: anchors it to the parent's top left, `start` from the left or down from the top.
  void PlaceAlong(int axis, float start, float size);

  // In the object's own space, so the pivot is at zero.
  const Rect& LocalRect() const { return _rect; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;
  // These two are in pixels, and give zero outside a canvas.
  Rect ScreenRect() const;
  Vec2 ScreenToLocal(const Vec2& pixel) const;

  // For the engine's own walks.
  const Parts& GetParts();
  void FitInto(const Rect& parentRect);

 private:
  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  };

  void Wake() override { Resolve(); }
  void ParentChanged() override;

  Placement Read() const;
  void Write(const Placement& placement);
  Rect ParentRect() const;
  void Resolve() { Resolve(ParentRect()); }
  void Resolve(const Rect& parentRect);
  // How far somebody has moved the object since this last placed it.
  Vec2 Displacement() const { return Vec2(Owner().LocalPosition()) - _placedAt; }

  Anchor _anchor = Anchor::Center;
  std::optional<Vec2> _anchorMin;
  std::optional<Vec2> _anchorMax;
  std::optional<Vec2> _pivot;
  Vec2 _at{0};
  Vec2 _size{100};
  Vec4 _inset{0};
  Vec2 _placedAt{0};

  bool _resolved = false;
  Rect _parentRect;
  Rect _rect;

  Parts _parts;
  size_t _partsCount = 0;
  AnyRef _partsLast;
};

}  // namespace Pelorix
