/*
 * Places markers on a canvas over targets in the world and hides those that would clutter one
 * another. In the follow phase of a frame, MoveFollowers lets the enabled followers find their
 * places through Follow and then step off the free areas through MoveAside. When all have moved,
 * MakeRoom goes through them by rank and nearness and hides what still overlaps. The two enabled
 * lists are shared state, which the components join in Enabling and leave in Disabling. Alpha
 * carries the result between the steps: Follow sets it, Footprint reports nothing at 0, and
 * GiveWay clears it.
 */
#include "framework/widgets/ui_follower.h"

#include "engine/engine.h"
#include "engine/reflect/content_check.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_rect.h"
#include "framework/cameras/canvas_world_camera_helper.h"

namespace Pelorix {

namespace {

std::vector<Ref<UIFollower>> enabledFollowers;
std::vector<Ref<MarkerFreeArea>> enabledFreeAreas;

// Rectangles are a little larger than what is drawn in them: edges that meet by this much do not yet cover
// each other.
constexpr float kTouchingPixels = 4;

bool LiesOver(const Rect& a, const Rect& b) { return Overlap(a, b, kTouchingPixels); }

// Active, and not faded out by a group that it is in.
bool IsShown(const SceneObject& object) {
  if (!object.IsActiveInHierarchy()) return false;
  // Starts at the object's own group and climbs to the root, since a group at 0 anywhere above
  // hides it too.
  for (const SceneObject* place = &object; place; place = place->RawParent()) {
    const Ref<CanvasGroup> group = place->Get<CanvasGroup>();
    if (group && group->Alpha() <= 0) return false;
  }
  return true;
}

// The ones that take precedence first, each kept unless it would lie over one that was kept before it, or
// over an area that it keeps clear.
void MakeRoom(const std::vector<Ref<UIFollower>>& followers, const std::vector<MarkerFreeArea::Area>& areas) {
  struct Placed {
    Ref<UIFollower> follower;
    Rect footprint;
    float depth;
  };
  std::vector<Placed> placed;
  for (const Ref<UIFollower>& follower : followers) {
    if (!follower) continue;
    // A follower that is already hidden has no footprint, so it takes no room from others.
    if (const std::optional<Rect> footprint = follower->Footprint())
      placed.push_back({follower, *footprint, follower->Depth()});
  }
  // A higher rank goes first whatever the distance, and within a rank the nearer target: rank 2 at
  // 50 comes before rank 1 at 5. Ties keep the order of enabling.
  std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
    return a.follower->Rank() != b.follower->Rank() ? a.follower->Rank() > b.follower->Rank()
                                                    : a.depth < b.depth;
  });
  std::vector<Rect> kept;
  for (const Placed& candidate : placed) {
    const auto over = [&](const Rect& rect) { return LiesOver(rect, candidate.footprint); };
    const bool inTheWay =
        std::ranges::any_of(kept, over) || std::ranges::any_of(areas, [&](const MarkerFreeArea::Area& area) {
          return candidate.follower->KeepsClear(area) && over(area.pixels);
        });
    if (inTheWay) {
      // It isn't added to the kept ones, so a marker that gave way can't push out another.
      candidate.follower->GiveWay();
    } else {
      kept.push_back(candidate.footprint);
    }
  }
}

void MoveFollowers() {
  // A copy, because switching objects on or off during the walk can change the list itself.
  const std::vector<Ref<UIFollower>> followers(enabledFollowers);
  const std::vector<MarkerFreeArea::Area> freeAreas = MarkerFreeArea::Shown();
  for (const Ref<UIFollower>& follower : followers) {
    if (!follower) continue;
    Guarded(follower.Get(), [&] {
      // Follow comes first, as it sets the place and the alpha that MoveAside starts from.
      follower->Follow();
      if (follower->MovesAside()) follower->MoveAside(freeAreas);
    });
  }
  // Waits until all have moved, as it compares their final places.
  MakeRoom(followers, freeAreas);
}

// In a late hook the markers would trail the following cameras by a frame.
constexpr int kAfterCameras = 100;
const FrameSystem kFollowers(FramePhase::Follow, &MoveFollowers, kAfterCameras);

}  // namespace

REGISTER_TYPE(UIFollower);
REGISTER_TYPE(MarkerFreeArea);

void UIFollower::Describe(Type<UIFollower>& type) {
  type.Optional("_target", &UIFollower::_target)
      .Optional("_canvas", &UIFollower::_canvas)
      .Optional("_worldCamera", &UIFollower::_worldCamera)
      .Field("_positionOffset", &UIFollower::_positionOffset)
      .Field("_worldOffset", &UIFollower::_worldOffset)
      .Field("_secondPositionOffset", &UIFollower::_secondPositionOffset)
      .Field("_secondWorldOffset", &UIFollower::_secondWorldOffset)
      .Field("_allowOffScreen", &UIFollower::_allowOffScreen)
      .Field("_hideWhenOnScreen", &UIFollower::_hideWhenOnScreen)
      .Field("_hideWhenOffScreen", &UIFollower::_hideWhenOffScreen)
      .Field("_keepWhole", &UIFollower::_keepWhole)
      .Field("_screenBorder", &UIFollower::_screenBorder)
      .Field("_useDirectionPointers", &UIFollower::_useDirectionPointers)
      .Field("_use360Direction", &UIFollower::_use360Direction)
      .Field("_angleOffset", &UIFollower::_angleOffset)
      .Field("_hideDirectionPointersWhenOnScreen", &UIFollower::_hideDirectionPointersWhenOnScreen)
      .Field("_pointerObjects", &UIFollower::_pointerObjects)
      .Field("_pointerRotationUp", &UIFollower::_pointerRotationUp)
      .Field("_pointerRotationRight", &UIFollower::_pointerRotationRight)
      .Field("_pointerRotationDown", &UIFollower::_pointerRotationDown)
      .Field("_pointerRotationLeft", &UIFollower::_pointerRotationLeft)
      .Field("_footprint", &UIFollower::_footprint)
      .Field("_keptClearOf", &UIFollower::_keptClearOf)
      .Field("_rank", &UIFollower::_rank)
      .Field("_movesAside", &UIFollower::_movesAside)
      .Optional("_targetRoom", &UIFollower::_targetRoom);
}

void UIFollower::Check(ContentCheck& check) const {
  if (!Owner().Get<CanvasGroup>()) check.Problem("a follower needs a CanvasGroup on its object");
  // One that is given its canvas here, and not by code in Setup, must be given the camera too: without one it
  // never moves from where it was laid out.
  if (_canvas && !_worldCamera)
    check.Problem("a follower with a _canvas needs a _worldCamera, the scene's camera, or it never moves");
}

void UIFollower::Setup(const Ref<Canvas>& canvas, const Ref<Camera>& worldCamera,
                       const Ref<SceneObject>& target) {
  _canvas = canvas;
  _worldCamera = worldCamera;
  InitCanvas();
  SetTarget(target);
}

void UIFollower::SetTarget(const Ref<SceneObject>& target) {
  _target = target;
  Init();
}

void UIFollower::Init() {
  // AimPointers never picks None, so its next four-way call is sure to see a change and turn the
  // pointers.
  _direction = Direction::None;
  _directionPointersVisible = true;
}

void UIFollower::InitCanvas() { _canvasGroup = Owner().Get<CanvasGroup>(); }

void UIFollower::RefreshDirection(Direction direction, bool visible) {
  _direction = direction;
  _directionPointersVisible = visible;
  RotateDirectionPointers(PointerRotation(direction), visible);
}

void UIFollower::RotateDirectionPointers(const Vec3& degrees, bool visible) {
  for (const auto& pointer : _pointerObjects) {
    pointer->SetLocalRotation(FromEuler(degrees));
    pointer->SetActive(visible);
  }
}

void UIFollower::HideDirectionPointers() {
  for (const auto& pointer : _pointerObjects) pointer->SetActive(false);
}

void UIFollower::Follow() {
  if (!_target || !_canvas || !_worldCamera || !_canvasGroup) return;
  Vec3 position = _atSecondPlace ? _secondPositionOffset : _positionOffset;
  position += CanvasWorldCameraHelper::WorldToCanvasPosition(
      _canvas->Area(), _target->Position() + (_atSecondPlace ? _secondWorldOffset : _worldOffset),
      *_worldCamera);
  // Judged before the clamps below, which would bring a far target inside and make it count as on
  // the screen.
  const bool hidden =
      _standingAside || (ShownArea().Contains(position) ? _hideWhenOnScreen : _hideWhenOffScreen);
  // Also needs the raw place: with borders of 0 or more, a clamped y could not pass the canvas's
  // half height, and Up and Down would not be chosen.
  if (_useDirectionPointers) AimPointers(position);
  if (!_allowOffScreen) {
    const Rect inside = InsideBorders();
    position = {Clamp(position.x, inside.min.x, inside.max.x), Clamp(position.y, inside.min.y, inside.max.y),
                0};
  }
  if (_keepWhole) {
    const Rect inside = InsideBorders();
    const Rect own = UiRect::Of(Owner()).LocalRect();
    // The limits shrink by the object's own extent: with borders at -500 and 500 and a rectangle
    // from -100 to 100, x stays within -400 and 400.
    position.x = Clamp(position.x, inside.min.x - own.min.x, inside.max.x - own.max.x);
  }
  // Moved before the alpha is set, since LiesUnderACover measures the footprint where the object
  // now lies.
  Owner().SetLocalPosition(position);
  _canvasGroup->SetAlpha(hidden || LiesUnderACover() ? 0 : 1);
}

bool UIFollower::LiesUnderACover() const {
  if (_keptClearOf.empty()) return false;
  // Footprint would report nothing for a marker hidden last time, so it would count as uncovered
  // and flicker back.
  const std::optional<Rect> own = FootprintAtItsPlace();
  if (!own) return false;
  return std::ranges::any_of(_keptClearOf, [&](const Ref<SceneObject>& cover) {
    const UiRect* area = cover ? UiRect::On(*cover) : nullptr;
    return area && IsShown(*cover) && Overlap(*own, area->ScreenRect());
  });
}

std::optional<Rect> UIFollower::Footprint() const {
  if (!_target || !_canvasGroup || _canvasGroup->Alpha() <= 0) return std::nullopt;
  return FootprintAtItsPlace();
}

std::optional<Rect> UIFollower::FootprintAtItsPlace() const {
  std::optional<Rect> covered;
  for (const Ref<SceneObject>& part : _footprint) {
    const UiRect* area = part ? UiRect::On(*part) : nullptr;
    if (!area || !part->IsActiveInHierarchy()) continue;
    const Rect rect = area->ScreenRect();
    // The box around the parts takes in the gaps: 0 to 10 and 20 to 30 cover 0 to 30.
    covered = covered ? Rect{glm::min(covered->min, rect.min), glm::max(covered->max, rect.max)} : rect;
  }
  return covered;
}

// Hides by alpha alone: an inactive object would leave the enabled list, and Follow could not show
// it again.
void UIFollower::GiveWay() { _canvasGroup->SetAlpha(0); }

std::vector<Rect> UIFollower::LeftInSight() {
  std::vector<Rect> left;
  for (const Ref<UIFollower>& follower : enabledFollowers) {
    if (!follower || follower->_targetRoom == Vec2(0) || !follower->_canvas || !follower->_worldCamera)
      continue;
    const std::optional<Rect> footprint = follower->Footprint();
    if (!footprint) continue;
    left.push_back(*footprint);
    const Vec3 target = follower->_worldCamera->WorldToScreen(follower->_target->Position());
    // Behind the camera it is nowhere on the screen.
    if (target.z <= 0) continue;
    // From canvas units to pixels: a room of 100 by 60 at 2 pixels per unit reaches 100 pixels to
    // either side of the target and 60 up and down.
    const Vec2 half = follower->_targetRoom * follower->_canvas->PixelsPerUnit() / 2.0f;
    left.push_back({Vec2(target) - half, Vec2(target) + half});
  }
  return left;
}

// Tries a shift past each of the area's four edges, takes the shortest that the borders allow,
// then measures again.
void UIFollower::MoveAside(const std::vector<MarkerFreeArea::Area>& areas) {
  if (!_canvas) return;
  const float pixelsPerUnit = _canvas->PixelsPerUnit();
  if (pixelsPerUnit <= 0) return;
  // Clear of the area by more than the edges that merely touch.
  constexpr float kGapPixels = 2 * kTouchingPixels;
  // A pointer that moves turns too, and may need another step.
  constexpr int kSteps = 3;
  const Rect inside = InsideBorders();
  // Areas are taken in turn and not gone back to; a marker moved onto an earlier one is left for
  // MakeRoom to hide.
  for (const MarkerFreeArea::Area& free : areas) {
    if (!KeepsClear(free)) continue;
    const Rect& area = free.pixels;
    for (int step = 0; step < kSteps; ++step) {
      const std::optional<Rect> own = Footprint();
      if (!own || !LiesOver(*own, area)) break;
      // In pixels, which like the canvas run up the screen: past the area's left, right, bottom and top edge.
      const Vec2 shifts[] = {{area.min.x - own->max.x - kGapPixels, 0},
                             {area.max.x - own->min.x + kGapPixels, 0},
                             {0, area.min.y - own->max.y - kGapPixels},
                             {0, area.max.y - own->min.y + kGapPixels}};
      const Vec3 position = Owner().LocalPosition();
      std::optional<Vec3> best;
      for (const Vec2& shift : shifts) {
        // With an area of 100 to 300 by 0 to 100 and a footprint of 250 to 350 by 80 to 120, the
        // shifts are -258, 58, -128 and 28. Up wins with 28 pixels, which is 14 units at 2 pixels
        // per unit.
        const Vec3 moved = position + Vec3(shift / pixelsPerUnit, 0);
        if (!_allowOffScreen && !inside.Contains(Vec2(moved))) continue;
        if (!best || glm::distance(moved, position) < glm::distance(*best, position)) best = moved;
      }
      // Nowhere to go: it stays, and MakeRoom hides it for lying over the area.
      if (!best) break;
      Owner().SetLocalPosition(*best);
      if (_useDirectionPointers) AimPointers(*best);
    }
  }
}

float UIFollower::Depth() const {
  if (!_target || !_worldCamera) return 0;
  return glm::distance(_worldCamera->Owner().Position(), _target->Position());
}

void UIFollower::Enabling() {
  Init();
  enabledFollowers.push_back(this);
}

void UIFollower::Disabling() { std::erase(enabledFollowers, Ref<UIFollower>(this)); }

Vec2 UIFollower::HalfCanvasSize() const { return _canvas ? _canvas->Area().Size() / 2.0f : Vec2(0); }

Rect UIFollower::InsideBorders() const {
  const Vec2 half = HalfCanvasSize();
  // The border holds top, right, bottom and left in x, y, z and w, and 0 is the canvas's centre:
  // 1000 by 600 with 40, 10, 20 and 30 gives -470 to 490 across and -280 to 260 up.
  return {Vec2(_screenBorder.w, _screenBorder.z) - half, half - Vec2(_screenBorder.y, _screenBorder.x)};
}

Rect UIFollower::ShownArea() const {
  Rect area = InsideBorders();
  // The side borders don't count for one that is kept whole, as Follow pulls it in sideways
  // anyway: with a half width of 500 and a right border of 10, an x of 495 still lies in the area.
  if (_keepWhole) {
    area.min.x = -HalfCanvasSize().x;
    area.max.x = HalfCanvasSize().x;
  }
  return area;
}

void UIFollower::AimPointers(const Vec3& canvasPosition) {
  if (_use360Direction) {
    // Measured from the canvas's centre: a place straight to the right gives 0 and one straight up
    // 90.
    const float degrees = std::atan2(canvasPosition.y, canvasPosition.x) * kRadiansToDegrees;
    return RotateDirectionPointers(_angleOffset + Vec3(0, 0, degrees), true);
  }
  Direction direction = canvasPosition.x > 0 ? Direction::Right : Direction::Left;
  // Up or Down wins only past the canvas's top or bottom: with a half height of 300, (900, 200) is
  // Right and (900, 320) is Up.
  if (std::abs(canvasPosition.y) > HalfCanvasSize().y) {
    direction = canvasPosition.y > 0 ? Direction::Up : Direction::Down;
  }
  const bool visible = !(_hideDirectionPointersWhenOnScreen && IsOnScreen(canvasPosition));
  if (direction != _direction || visible != _directionPointersVisible) RefreshDirection(direction, visible);
}

Vec3 UIFollower::PointerRotation(Direction direction) const {
  switch (direction) {
    case Direction::Up:
      return _pointerRotationUp;
    case Direction::Right:
      return _pointerRotationRight;
    case Direction::Down:
      return _pointerRotationDown;
    case Direction::Left:
      return _pointerRotationLeft;
    default:
      return Vec3(0);
  }
}

void MarkerFreeArea::Describe(Type<MarkerFreeArea>& type) { type.Optional("_rank", &MarkerFreeArea::_rank); }

std::vector<MarkerFreeArea::Area> MarkerFreeArea::Shown() {
  std::vector<Area> shown;
  for (const Ref<MarkerFreeArea>& area : enabledFreeAreas) {
    const UiRect* rect = area ? UiRect::On(area->Owner()) : nullptr;
    // In screen pixels, like the footprints, so that the two can be compared directly.
    if (rect && IsShown(area->Owner())) shown.push_back({rect->ScreenRect(), area->_rank});
  }
  return shown;
}

void MarkerFreeArea::Enabling() { enabledFreeAreas.push_back(this); }

void MarkerFreeArea::Disabling() { std::erase(enabledFreeAreas, Ref<MarkerFreeArea>(this)); }

}  // namespace Pelorix
