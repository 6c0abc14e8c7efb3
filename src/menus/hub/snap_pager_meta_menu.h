#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/enum.h"
#include "engine/scene/callback.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_component.h"
#include "gamedata/ids/menu_ids.h"
#include "menus/hub/transition_effect_meta_menu.h"

namespace Pelorix {

class Button;
class MenuHandler;
class ScrollView;
class Toggle;

// Shows the main menu's pages one at a time: the children of the content of the scroll view beside it. When
// the finger lifts it picks a page that the hub, also beside it, has open, and glides there.
class SnapPagerMetaMenu final : public UiComponent,
                                public DragHandler,
                                public PointerDownHandler,
                                public PointerUpHandler {
 public:
  NESTED_ENUM(MovementType, Fixed, Free);
  NESTED_ENUM(MovementAxis, Horizontal, Vertical);
  NESTED_ENUM(Direction, Up, Down, Left, Right);
  NESTED_ENUM(SnapTarget, Nearest, Previous, Next);
  NESTED_ENUM(SizeControl, Manual, Fit);

  // Half a second after a layout.
  static inline Event<> OnInit;

  static void Describe(Type<SnapPagerMetaMenu>& type);
  // From the first OnInit on, for the rest of the run.
  static bool Initialized() { return _initialized; }

  int NumberOfPanels() const;
  // The page that it has settled on, the one that it is heading for, and the open one nearest the centre.
  int CurrentPanel() const { return _currentPanel; }
  int TargetPanel() const { return _targetPanel; }
  int NearestPanel() const { return _nearestPanel; }

  // A locked page is refused by the first two, and skipped by the others.
  void GoToMenu(MenuIds id);
  void GoToPanel(int panelNumber);
  void GoToPreviousPanel();
  void GoToNextPanel();
  // Lets the pages coast, and then picks a target anew.
  void AddVelocity(const Vec2& added);

  // These add a copy of `panel`.
  void Add(const SceneObject& panel, int index);
  void AddToFront(const SceneObject& panel) { Add(panel, 0); }
  void AddToBack(const SceneObject& panel) { Add(panel, NumberOfPanels()); }
  void Remove(int index);
  void RemoveFromFront() { Remove(0); }
  void RemoveFromBack() { Remove(std::max(NumberOfPanels() - 1, 0)); }

  void OnPointerDown(const PointerEvent&) override { pressing = true; }
  void OnPointerUp(const PointerEvent&) override { pressing = false; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // In order: each step of a drag, a target was picked, each frame on the way there, the arrival.
  Callback<> onPanelSelecting;
  Callback<> onPanelSelected;
  Callback<int> onPanelBecomingActive;
  Callback<> onPanelChanging;
  Callback<> onPanelChanged;
  Callback<int> onPanelBecameActive;

 private:
  void Wake() override;
  void Enabling() override;
  void FirstFrame() override;
  void Frame() override;

  UiRect& Content() const;
  UiRect& Viewport() const;
  UiRect& Panel(int index) const;
  int Axis() const { return static_cast<int>(movementAxis); }
  bool MovesAlong(int axis) const { return movementType == MovementType::Free || axis == Axis(); }
  float FrameSeconds() const;
  Vec2 Displacement(int panel) const;
  // The content's position that centres the page.
  Vec2 ContentPositionFor(int panel) const;
  std::vector<float> Distances(bool includeLocked) const;
  void DetermineNearestPanel();

  bool Validate() const;
  bool RequireAutomaticLayout(const char* change) const;
  void Setup();
  void PlacePanels();
  void LayOutInARow();
  void BindControls();
  void RefreshToggles();
  void OnMenuAvailabilityUpdated() { RefreshToggles(); }

  void SelectTargetPanel();
  void SnapToTargetPanel();
  void CullDistantPanels();
  void WrapPanels();
  void ApplyTransitionEffects();
  void HandleSwipeGestures();
  void MeasureVelocity();

  void ShowCanvasesAround(int panel);
  void ShowCanvasesForDrag();
  int NeighbourTowards(int panel) const;
  void ShowOnlyCanvases(std::initializer_list<int> panels);

  static inline bool _initialized = false;

  MovementType movementType = MovementType::Fixed;
  MovementAxis movementAxis = MovementAxis::Horizontal;
  bool automaticallyLayout = true;
  SizeControl sizeControl = SizeControl::Fit;
  Vec2 size{400, 250};
  // These two are shares of a page's size.
  float automaticLayoutSpacing = 0.25f;
  float infiniteScrollingEndSpacing = 0;
  float leftMargin = 0;
  float rightMargin = 0;
  float topMargin = 0;
  float bottomMargin = 0;
  bool infinitelyScroll = false;
  bool useOcclusionCulling = false;
  bool swipeGestures = true;
  float minimumSwipeSpeed = 0;
  Ref<Button> previousButton;
  Ref<Button> nextButton;
  // The parent of one toggle for each page.
  Ref<SceneObject> pagination;
  bool toggleNavigation = true;
  SnapTarget snapTarget = SnapTarget::Next;
  float snappingSpeed = 10;
  // Released pages coast until they are this slow; -1 picks the target at once.
  float thresholdSnappingSpeed = -1;
  bool hardSnap = true;
  bool useUnscaledTime = false;
  std::vector<TransitionEffectMetaMenu> transitionEffects;

  Ref<ScrollView> scrollRect;
  Ref<MenuHandler> _menuHandler;
  std::vector<Ref<Toggle>> Toggles;
  int startingPanel = 0;
  int _currentPanel = 0;
  int _targetPanel = 0;
  int _nearestPanel = 0;
  bool _laidOut = false;
  bool dragging = false;
  bool selected = true;
  bool pressing = false;
  float releaseSpeed = 0;
  Direction releaseDirection = Direction::Up;
  // How far a page jumps when it wraps round.
  float contentLength = 0;
  Vec2 previousContentAnchoredPosition{0};
  Vec2 velocity{0};
  // The normalized positions that the present drag may reach.
  float minValue = 0;
  float maxValue = 0;
};

}  // namespace Pelorix
