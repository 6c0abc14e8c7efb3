/*
 * Keeps the rectangle of a UI object in step with that of the nearest ancestor that has one. The
 * setters go through Read(), which turns the stored fields into one plain placement, and Write(),
 * which stores it and resolves. Resolve() derives position and rectangle from the parent's, and
 * hands a changed rectangle down to the descendants through FitInto(). A move made straight on the
 * object shows as the distance from _placedAt, and goes into _at at the next resolve.
 */
#include "engine/ui/ui_rect.h"

#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_layout.h"

namespace Pelorix {
namespace {

// Objects without a rectangle are passed through: their children get the same rect. Each branch
// stops at its first UiRect, since that one fits its own descendants when it changes.
void FitChildren(const SceneObject& parent, const Rect& rect) {
  for (const auto& child : parent.RawChildren()) {
    if (UiRect* childRect = UiRect::On(*child)) {
      childRect->FitInto(rect);
    } else {
      FitChildren(*child, rect);
    }
  }
}

}  // namespace

Rect AnchorsOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::Top:
      return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::Bottom:
      return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::Left:
      return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Right:
      return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::TopLeft:
      return {{0, 1}, {0, 1}};
    case Anchor::TopRight:
      return {{1, 1}, {1, 1}};
    case Anchor::BottomLeft:
      return {{0, 0}, {0, 0}};
    case Anchor::BottomRight:
      return {{1, 0}, {1, 0}};
    case Anchor::Fill:
      return {{0, 0}, {1, 1}};
    case Anchor::FillTop:
      return {{0, 1}, {1, 1}};
    case Anchor::FillMiddle:
      return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::FillBottom:
      return {{0, 0}, {1, 0}};
    case Anchor::FillLeft:
      return {{0, 0}, {0, 1}};
    case Anchor::FillCenter:
      return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::FillRight:
      return {{1, 0}, {1, 1}};
    default:
      return {Vec2(0.5f), Vec2(0.5f)};
  }
}

REGISTER_TYPE(UiRect);

void UiRect::Describe(Type<UiRect>& type) {
  type.Field("anchor", &UiRect::_anchor)
      .Field("anchorMin", &UiRect::_anchorMin)
      .Field("anchorMax", &UiRect::_anchorMax)
      .Field("pivot", &UiRect::_pivot)
      .Field("at", &UiRect::_at)
      .Field("size", &UiRect::_size)
      .Field("inset", &UiRect::_inset)
      // Not for content. It lets a clone tell whether it was given a position of its own.
      .Field("_placedAt", &UiRect::_placedAt);
}

// Keeps the object where it stands. Adding the component may already place it, so the position is
// saved first and put back. With _placedAt at zero and _resolved off, Resolve() takes that
// position as the object's own and derives _at from it.
UiRect& UiRect::Of(SceneObject& object) {
  if (UiRect* rect = On(object)) return *rect;
  Vec3 position = object.LocalPosition();
  UiRect& rect = *object.Add<UiRect>();
  rect._anchor = Anchor::Fill;
  rect._at = rect._placedAt = Vec2(0);
  rect._resolved = false;
  object.SetLocalPosition(position);
  rect.Resolve();
  return rect;
}

UiRect* UiRect::On(const SceneObject& object) {
  for (const auto& held : object.RawComponents()) {
    Component& component = *held;
    // Far cheaper than a dynamic_cast, and this runs for every object in every frame.
    if (&typeid(component) == &typeid(UiRect)) return static_cast<UiRect*>(&component);
  }
  return nullptr;
}

// The anchor preset counts only while no explicit value is set. Write() sets all three, so after
// the first setter the preset no longer matters.
Vec2 UiRect::AnchorMin() const { return _anchorMin.value_or(AnchorsOf(_anchor).min); }
Vec2 UiRect::AnchorMax() const { return _anchorMax.value_or(AnchorsOf(_anchor).max); }
Vec2 UiRect::Pivot() const { return _pivot.value_or(AnchorsOf(_anchor).Center()); }
Vec2 UiRect::AnchoredPosition() const { return Read().position; }
Vec2 UiRect::SizeDelta() const { return Read().sizeDelta; }
Vec2 UiRect::OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
Vec2 UiRect::OffsetMax() const { return AnchoredPosition() + SizeDelta() * (1.0f - Pivot()); }

// The size delta is kept, so the size follows the distance between the anchors: a delta of 100 in
// a parent 200 wide, taken from Center to Fill, makes it 300 wide.
void UiRect::SetAnchors(const Vec2& min, const Vec2& max) {
  Placement placement = Read();
  placement.anchorMin = min;
  placement.anchorMax = max;
  Write(placement);
}

void UiRect::SetPivot(const Vec2& pivot) {
  Placement placement = Read();
  placement.pivot = pivot;
  Write(placement);
}

void UiRect::SetAnchoredPosition(const Vec2& position) {
  Placement placement = Read();
  placement.position = position;
  Write(placement);
}

void UiRect::SetSizeDelta(const Vec2& sizeDelta) {
  Placement placement = Read();
  placement.sizeDelta = sizeDelta;
  Write(placement);
}

void UiRect::SetOffsets(const Vec2& min, const Vec2& max) {
  Placement placement = Read();
  placement.sizeDelta = max - min;
  placement.position = min + placement.sizeDelta * placement.pivot;
  Write(placement);
}

// With Fill anchors in a parent 200 wide, a size of 160 becomes a delta of -40. If the parent's
// size changes later, so does this one.
void UiRect::SetSize(const Vec2& size) {
  SetSizeDelta(size - ParentRect().Size() * (AnchorMax() - AnchorMin()));
}

void UiRect::SetSize(int axis, float size) {
  Vec2 sizeDelta = SizeDelta();
  sizeDelta[axis] = size - ParentRect().Size()[axis] * (AnchorMax() - AnchorMin())[axis];
  SetSizeDelta(sizeDelta);
}

void UiRect::PlaceAlong(int axis, float start, float size) {
  Placement placement = Read();
  float pivot = placement.pivot[axis];
  placement.anchorMin[axis] = placement.anchorMax[axis] = axis == 0 ? 0 : 1;
  placement.sizeDelta[axis] = size;
  // y runs upwards from the top edge, so a start of 10, a size of 40 and a pivot of 0.5 give -10 -
  // 20 = -30, which puts the top side 10 below the edge.
  placement.position[axis] = axis == 0 ? start + size * pivot : -start - size * (1 - pivot);
  Write(placement);
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  auto corner = [this](float x, float y) { return Owner().ToWorld({x, y, 0}); };
  return {corner(_rect.min.x, _rect.min.y), corner(_rect.min.x, _rect.max.y),
          corner(_rect.max.x, _rect.max.y), corner(_rect.max.x, _rect.min.y)};
}

Rect UiRect::ScreenRect() const {
  Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
  if (!canvas) return {};
  Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3& corner : WorldCorners()) {
    Vec2 pixel = canvas->WorldToScreen(corner);
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

Vec2 UiRect::ScreenToLocal(const Vec2& pixel) const {
  Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
  return canvas ? Vec2(Owner().ToLocal(canvas->ScreenToWorld(pixel))) : Vec2(0);
}

const UiRect::Parts& UiRect::GetParts() {
  // Components are only ever appended, so any change shows in the count or in the last of them.
  const auto& components = Owner().RawComponents();
  if (components.size() == _partsCount &&
      (components.empty() || _partsLast.Target() == components.back().get())) {
    return _parts;
  }
  _partsCount = components.size();
  _partsLast = components.empty() ? AnyRef() : AnyRef(components.back().get());
  _parts = {};
  for (const auto& component : components) {
    auto* part = dynamic_cast<UiComponent*>(component.get());
    if (!part) continue;
    _parts.all.push_back(part);
    if (auto* canvas = dynamic_cast<Canvas*>(part)) _parts.canvas = canvas;
    if (auto* graphic = dynamic_cast<Graphic*>(part)) _parts.graphics.push_back(graphic);
    if (auto* layout = dynamic_cast<LayoutController*>(part)) _parts.layouts.push_back(layout);
  }
  return _parts;
}

void UiRect::FitInto(const Rect& parentRect) {
  if (!_resolved || parentRect != _parentRect) Resolve(parentRect);
}

// Clearing _resolved makes Resolve() honour a position the object brought along, and refit the
// children even when the rectangle comes out the same.
void UiRect::ParentChanged() {
  _resolved = false;
  Resolve();
}

UiRect::Placement UiRect::Read() const {
  Placement placement{AnchorMin(), AnchorMax(), Pivot(), _at + Displacement(), _size};
  // _inset holds left, top, right, bottom, and serves only on an axis whose anchors are apart.
  // With 10 left, 30 right and a pivot of 0.5 the delta is -40 and the position shifts by 5 - 15 =
  // -10.
  const Vec2 before(_inset[0], _inset[3]), after(_inset[2], _inset[1]);
  for (int axis : {0, 1}) {
    if (placement.anchorMin[axis] == placement.anchorMax[axis]) continue;
    placement.sizeDelta[axis] = -before[axis] - after[axis];
    placement.position[axis] +=
        before[axis] * (1 - placement.pivot[axis]) - after[axis] * placement.pivot[axis];
  }
  return placement;
}

void UiRect::Write(const Placement& placement) {
  _anchorMin = placement.anchorMin;
  _anchorMax = placement.anchorMax;
  _pivot = placement.pivot;
  _at = placement.position;
  _size = placement.sizeDelta;
  // Splits the delta by the pivot so that Read() gets it back without a shift: -40 at a pivot of
  // 0.25 is stored as 10 and 30, and 10 * 0.75 - 30 * 0.25 is 0.
  Vec2 before = -_size * placement.pivot, after = -_size - before;
  _inset = {before.x, after.y, after.x, before.y};
  // Read() has already counted any move of the object, so it must not count again.
  _placedAt = Vec2(Owner().LocalPosition());
  Resolve();
}

Rect UiRect::ParentRect() const {
  for (SceneObject* above = Owner().RawParent(); above; above = above->RawParent()) {
    if (UiRect* rect = On(*above)) return rect->_rect;
  }
  return {};
}

void UiRect::Resolve(const Rect& parentRect) {
  Placement placement = Read();
  Vec2 span = parentRect.Size() * (placement.anchorMax - placement.anchorMin);
  Vec2 position =
      parentRect.min + parentRect.Size() * placement.anchorMin + span * placement.pivot + placement.position;
  const Vec3 current = Owner().LocalPosition();
  Vec2 displacement = Displacement();
  // placement.position includes the displacement already. Here it goes into _at, and the new
  // _placedAt below brings it back to zero.
  _at += displacement;
  if (!_resolved && displacement != Vec2(0)) {
    // It came to this parent with a position of its own, which holds over the anchored one.
    _at += Vec2(current) - position;
    position = current;
  }
  _placedAt = position;
  if (position != Vec2(current)) Owner().SetLocalPosition({position, current.z});

  Vec2 size = span + placement.sizeDelta;
  Rect rect{-size * placement.pivot, size * (1.0f - placement.pivot)};
  bool changed = !_resolved || rect != _rect;
  _resolved = true;
  _parentRect = parentRect;
  _rect = rect;
  // The rectangle is measured from the pivot, so a plain move ends here: the children travel with
  // the object.
  if (!changed) return;
  FitChildren(Owner(), _rect);
  UiLayout::MarkDirty(Owner());
}

}  // namespace Pelorix
