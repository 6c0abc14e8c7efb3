#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Camera;
class Canvas;
class CanvasGroup;

// Something on the screen that the markers must leave readable, such as a sign in the world: none of its rank
// or below lies over its rectangle while it is shown, and not faded out.
class MarkerFreeArea : public Component {
 public:
  struct Area {
    Rect pixels;
    int rank = 0;
  };

  static void Describe(Type<MarkerFreeArea>& type);

  // Those that are shown now.
  static std::vector<Area> Shown();

 private:
  void Enabling() override;
  void Disabling() override;

  // Markers of a higher rank may lie over it. All keep off it by default.
  int _rank = std::numeric_limits<int>::max();
};

// A marker on a canvas that stays over something in the world. It can keep to the screen's edge and point the
// way while that is out of sight. Its parent's pivot must be at the canvas's centre, and it does nothing
// until it has a target, a canvas, a camera and a CanvasGroup of its own.
//
// Markers with a footprint make room for each other: where two would lie over each other, the one of lower
// rank is hidden, and of two of one rank the one whose target is farther from the camera. They leave a
// MarkerFreeArea clear, those of its rank and below: one that lies over it is hidden, or goes round it when
// it
// `_movesAside`.
class UIFollower : public Component {
 public:
  NESTED_ENUM(Direction, None, Up, Right, Down, Left);

  static void Describe(Type<UIFollower>& type);
  void Check(ContentCheck& check) const override;

  void Setup(const Ref<Canvas>& canvas, const Ref<Camera>& worldCamera, const Ref<SceneObject>& target);
  void SetTarget(const Ref<SceneObject>& target);
  const Ref<SceneObject>& Target() const { return _target; }
  // Puts it at its second place (`_secondWorldOffset`, `_secondPositionOffset`), or back at its first.
  void UseSecondPlace(bool second) { _atSecondPlace = second; }
  // Hidden until told otherwise, for something that passes where it hangs.
  void StandAside(bool aside) { _standingAside = aside; }
  void Init();
  void InitCanvas();

  // Inside the borders; the position is measured from the canvas's centre.
  bool IsOnScreen(const Vec3& canvasPosition) const { return InsideBorders().Contains(canvasPosition); }
  void RefreshDirection(Direction direction, bool visible);
  void RotateDirectionPointers(const Vec3& degrees, bool visible);
  void HideDirectionPointers();

  // The engine calls this in every frame, once the cameras have moved.
  void Follow();
  // Shown, with something of its footprint in sight: the pixels that this covers.
  std::optional<Rect> Footprint() const;
  // It hides while its footprint would lie over one of these, where it is shown: what covers the screen
  // there.
  void KeepClearOf(std::vector<Ref<SceneObject>> covers) { _keptClearOf = std::move(covers); }
  // Hides it for this frame, until the next Follow.
  void GiveWay();
  // Moves it by the least that takes its footprint off each of these that it keeps clear, within its borders.
  void MoveAside(const std::vector<MarkerFreeArea::Area>& areas);
  // Whether it keeps off this area.
  bool KeepsClear(const MarkerFreeArea::Area& area) const { return _rank <= area.rank; }
  bool MovesAside() const { return _movesAside; }
  // The pixels that what covers the screen, such as the notice that nothing is saved, leaves in sight: the
  // footprints of the shown markers that lead the way, and the room round their targets on the screen.
  static std::vector<Rect> LeftInSight();
  int Rank() const { return _rank; }
  // From the camera to the target; a marker without both is nearest.
  float Depth() const;

 private:
  void Wake() override { InitCanvas(); }
  void Enabling() override;
  void Disabling() override;

  Vec2 HalfCanvasSize() const;
  Rect InsideBorders() const;
  // Where its place counts as on the screen: inside the borders, but for one that keeps whole, which slides
  // in from a side, anywhere across the screen.
  Rect ShownArea() const;
  bool LiesUnderACover() const;
  // Where its footprint's parts are, shown or not.
  std::optional<Rect> FootprintAtItsPlace() const;
  void AimPointers(const Vec3& canvasPosition);
  Vec3 PointerRotation(Direction direction) const;

  Ref<SceneObject> _target;
  Ref<Canvas> _canvas;
  Ref<Camera> _worldCamera;
  // In UI units, and in the world: the second keeps a marker over a head at any zoom.
  Vec3 _positionOffset{0};
  Vec3 _worldOffset{0};
  // Another place for it, for when the first would lie over something that its owner knows of.
  Vec3 _secondPositionOffset{0};
  Vec3 _secondWorldOffset{0};
  bool _atSecondPlace = false;
  bool _standingAside = false;
  bool _allowOffScreen = true;
  bool _hideWhenOnScreen = false;
  bool _hideWhenOffScreen = false;
  // It slides sideways to keep the whole of its rectangle between the side borders, and a side hides it only
  // once its target has left the screen there.
  bool _keepWhole = false;
  // Top, right, bottom, left.
  Vec4 _screenBorder{0};

  bool _useDirectionPointers = false;
  bool _use360Direction = false;
  Vec3 _angleOffset{0};
  bool _hideDirectionPointersWhenOnScreen = false;
  std::vector<Ref<SceneObject>> _pointerObjects;
  Vec3 _pointerRotationUp{0};
  Vec3 _pointerRotationRight{0};
  Vec3 _pointerRotationDown{0};
  Vec3 _pointerRotationLeft{0};
  // The parts, each with a rectangle, that must not lie over another marker's or under it. Without any it
  // takes no part in making room.
  std::vector<Ref<SceneObject>> _footprint;
  int _rank = 0;
  // Each with a rectangle.
  std::vector<Ref<SceneObject>> _keptClearOf;
  bool _movesAside = false;
  // For a marker that leads the way: the room round its target, in UI units, that is left in sight with its
  // footprint. None where it is zero.
  Vec2 _targetRoom{0};

  Ref<CanvasGroup> _canvasGroup;
  Direction _direction = Direction::None;
  bool _directionPointersVisible = true;
};

}  // namespace Pelorix
