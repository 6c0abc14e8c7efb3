/*
 * Moves a row of pages under a scroll view and brings it to rest on an available one. Menu events,
 * buttons, toggles and released drags all lead to GoToPanel, which only records the target; Frame
 * then eases the content towards it and announces the arrival. A drag or added velocity clears the
 * selection, so the content coasts until it is slow enough for SelectTargetPanel to choose. Setup
 * must have placed the pages before Frame does anything, and it runs again whenever a page is
 * added or removed.
 */
#include "menus/hub/snap_pager_meta_menu.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"

namespace Pelorix {

namespace {

// Counted from the end of each Setup, so adding or removing a page raises OnInit again.
constexpr float kInitDelaySeconds = 0.5f;
// As a share of the whole scroll range, each way.
constexpr float kDragReach = 0.25f;
// As a share of the viewport's width.
constexpr float kSettledDistance = 0.1f;
// With three pages, the current one and its two neighbours are already all of them.
constexpr int kFewestPagesToCull = 4;
// A threshold of this value chooses a page without waiting for the scroll to slow down. It needs
// its own test, because no speed is as low as minus one.
constexpr float kSelectAtOnce = -1;
constexpr float kFarAway = std::numeric_limits<float>::max();

// The first of equal values wins, and an empty list gives 0.
int IndexOfLeast(const std::vector<float>& values) {
  return static_cast<int>(std::ranges::min_element(values) - values.begin());
}

void Complain(const std::string& message) { Log::Error("<b>[SnapPager]</b> {}", message); }

// The highest index is itself allowed: Add passes the page count, so that a page can go at the
// end, and Remove passes the last index.
bool RequireIndex(int index, int highest) {
  if (index >= 0 && index <= highest) return true;
  Complain(fmt::format("Index must be an integer from 0 to {}.", highest));
  return false;
}

}  // namespace

REGISTER_TYPE(SnapPagerMetaMenu);

void SnapPagerMetaMenu::Describe(Type<SnapPagerMetaMenu>& type) {
  using Pager = SnapPagerMetaMenu;
  type.Field("movementType", &Pager::movementType)
      .Field("movementAxis", &Pager::movementAxis)
      .Field("automaticallyLayout", &Pager::automaticallyLayout)
      .Field("sizeControl", &Pager::sizeControl)
      .Field("size", &Pager::size)
      .Field("automaticLayoutSpacing", &Pager::automaticLayoutSpacing)
      .Field("leftMargin", &Pager::leftMargin)
      .Field("rightMargin", &Pager::rightMargin)
      .Field("topMargin", &Pager::topMargin)
      .Field("bottomMargin", &Pager::bottomMargin)
      .Field("infinitelyScroll", &Pager::infinitelyScroll)
      .Field("infiniteScrollingEndSpacing", &Pager::infiniteScrollingEndSpacing)
      .Field("useOcclusionCulling", &Pager::useOcclusionCulling)
      .Field("swipeGestures", &Pager::swipeGestures)
      .Field("minimumSwipeSpeed", &Pager::minimumSwipeSpeed)
      .Optional("previousButton", &Pager::previousButton)
      .Optional("nextButton", &Pager::nextButton)
      .Optional("pagination", &Pager::pagination)
      .Field("toggleNavigation", &Pager::toggleNavigation)
      .Field("snapTarget", &Pager::snapTarget)
      .Field("snappingSpeed", &Pager::snappingSpeed)
      .Field("thresholdSnappingSpeed", &Pager::thresholdSnappingSpeed)
      .Field("hardSnap", &Pager::hardSnap)
      .Field("useUnscaledTime", &Pager::useUnscaledTime)
      .Field("onPanelChanged", &Pager::onPanelChanged)
      .Field("onPanelSelecting", &Pager::onPanelSelecting)
      .Field("onPanelSelected", &Pager::onPanelSelected)
      .Field("onPanelChanging", &Pager::onPanelChanging)
      .Field("onPanelBecomingActive", &Pager::onPanelBecomingActive)
      .Field("onPanelBecameActive", &Pager::onPanelBecameActive)
      .Field("transitionEffects", &Pager::transitionEffects);
}

void SnapPagerMetaMenu::Wake() {
  UiComponent::Wake();
  scrollRect = Owner().Get<ScrollView>();
  _menuHandler = Owner().Get<MenuHandler>();
  startingPanel = _menuHandler->GetMenuIndex(_menuHandler->StartingMenu());
  // Needs the scroll view fetched above, because the pages are found through its content.
  ShowCanvasesAround(startingPanel);
}

void SnapPagerMetaMenu::Enabling() {
  ListenWhileEnabled(MenuHandler::OnOpenMenu, &SnapPagerMetaMenu::GoToMenu);
  ListenWhileEnabled(MenuBase::MenuAvailabilityUpdated, &SnapPagerMetaMenu::OnMenuAvailabilityUpdated);
}

void SnapPagerMetaMenu::FirstFrame() {
  // After a throw here the pager stays without a layout, and Frame returns at once.
  if (!Validate()) throw std::runtime_error("Invalid configuration.");
  Setup();
}

void SnapPagerMetaMenu::Frame() {
  if (!_laidOut || NumberOfPanels() == 0) return;
  // The size is the one used for the last layout, so a difference means that the area has changed
  // since.
  const bool windowWasResized = sizeControl == SizeControl::Fit && size != Area().Size();
  if (windowWasResized) {
    PlacePanels();
    // The pages have new positions, so the content jumps to the target instead of gliding there.
    Content().SetAnchoredPosition(ContentPositionFor(_targetPanel));
  }

  // This is the velocity measured at the end of the previous frame.
  const bool isMoving = velocity != Vec2(0);
  if (isMoving) CullDistantPanels();
  if (selected) {
    // A finger on the pager holds the snapping back, unless swiping is switched off.
    if (!(dragging || pressing) || !swipeGestures) SnapToTargetPanel();
  } else if (!dragging && (thresholdSnappingSpeed == kSelectAtOnce ||
                           glm::length(scrollRect->Velocity()) <= thresholdSnappingSpeed)) {
    SelectTargetPanel();
  }
  if (isMoving) WrapPanels();
  ApplyTransitionEffects();
  HandleSwipeGestures();
  MeasureVelocity();
}

int SnapPagerMetaMenu::NumberOfPanels() const { return Content().Owner().ChildCount(); }
UiRect& SnapPagerMetaMenu::Content() const { return scrollRect->Content(); }
UiRect& SnapPagerMetaMenu::Viewport() const { return scrollRect->Viewport(); }
UiRect& SnapPagerMetaMenu::Panel(int index) const { return UiRect::Of(*Content().Owner().Child(index)); }

float SnapPagerMetaMenu::FrameSeconds() const {
  return useUnscaledTime ? GameTime::RealDelta() : GameTime::Delta();
}

// How far a page lies from the middle of the viewport; zero means centred. With the content
// anchored at its start, a viewport 1000 wide, a page at 1500 and the content at -1000, it is 1500
// - 1000 - 500 = 0.
Vec2 SnapPagerMetaMenu::Displacement(int panel) const {
  return Panel(panel).AnchoredPosition() + Content().AnchoredPosition() -
         Viewport().Size() * (Vec2(0.5f) - Content().AnchorMin());
}

// The inverse of Displacement: where the content must lie for the page to be centred. A page at
// 1500 in a viewport 1000 wide gives -1500 + 500 = -1000. The half viewport is added only along a
// moving axis, where the automatic layout anchors the content at its start; across it, the anchor
// is already in the middle.
Vec2 SnapPagerMetaMenu::ContentPositionFor(int panel) const {
  Vec2 position = -Panel(panel).AnchoredPosition();
  for (int axis : {0, 1}) {
    if (MovesAlong(axis)) position[axis] += Viewport().Size()[axis] / 2;
  }
  return position;
}

// Squared.
std::vector<float> SnapPagerMetaMenu::Distances(bool includeLocked) const {
  std::vector<float> distances;
  for (int panel = 0; panel < NumberOfPanels(); ++panel) {
    const Vec2 away = Displacement(panel);
    const bool counts = includeLocked || _menuHandler->IsMenuAvailable(panel);
    // A locked page is put out of reach rather than left out, so that positions in the list remain
    // page indices.
    distances.push_back(counts ? glm::dot(away, away) : kFarAway);
  }
  return distances;
}

void SnapPagerMetaMenu::DetermineNearestPanel() { _nearestPanel = IndexOfLeast(Distances(false)); }

bool SnapPagerMetaMenu::Validate() const {
  const bool togglesMatch = !pagination || pagination->ChildCount() == NumberOfPanels();
  if (!togglesMatch) {
    Complain(fmt::format(
        "The number of Toggles should be equivalent to the number of Panels. There are currently {} Toggles "
        "and {} Panels. If you are adding Panels dynamically during runtime, please update your pagination "
        "to reflect the number of Panels you will have before adding.",
        pagination->ChildCount(), NumberOfPanels()));
  }
  if (snappingSpeed < 0) Complain("Snapping speed cannot be negative.");
  return togglesMatch && snappingSpeed >= 0;
}

void SnapPagerMetaMenu::Setup() {
  if (NumberOfPanels() == 0) return;
  // Free movement keeps the pages where the scene puts them, while laying out, wrapping and
  // culling work along a single axis.
  if (movementType == MovementType::Free)
    useOcclusionCulling = infinitelyScroll = automaticallyLayout = false;
  scrollRect->SetAxes(MovesAlong(0), MovesAlong(1));
  if (infinitelyScroll) scrollRect->SetEnds(ScrollEnds::Unrestricted);
  PlacePanels();

  _currentPanel = _targetPanel = _nearestPanel = startingPanel;
  // Setting the previous position as well keeps the first velocity measurement from taking this
  // jump for a movement.
  previousContentAnchoredPosition = ContentPositionFor(startingPanel);
  Content().SetAnchoredPosition(previousContentAnchoredPosition);
  // Wrapping comes before culling, which judges the pages by where they now lie.
  WrapPanels();
  CullDistantPanels();
  BindControls();
  _laidOut = true;

  CallAfter(kInitDelaySeconds, [] {
    _initialized = true;
    OnInit.Raise();
  });
}

void SnapPagerMetaMenu::PlacePanels() {
  if (sizeControl == SizeControl::Fit) size = Area().Size();
  if (automaticallyLayout) LayOutInARow();
  // The length of one round of the ring, by which WrapPanels shifts a page. Four pages of 1000
  // with a spacing of 0.1 take up 4300; an end spacing of 0.1 makes it 4400, four equal strides.
  contentLength = Content().Size()[Axis()] + size[Axis()] * infiniteScrollingEndSpacing;
}

void SnapPagerMetaMenu::LayOutInARow() {
  const int axis = Axis();
  // Spacing is a share of the page size. Pages of 1000 with a spacing of 0.1 have a stride of 1100
  // and their centres at 500, 1600, 2700 and so on.
  const float stride = size[axis] * (1 + automaticLayoutSpacing);
  Vec2 start(0.5f);
  start[axis] = 0;

  Vec2 contentSize = size;
  // There is no gap after the last page, so one spacing is taken off again.
  contentSize[axis] = stride * static_cast<float>(NumberOfPanels()) - automaticLayoutSpacing * size[axis];
  Content().SetAnchors(start, start);
  Content().SetPivot(start);
  Content().SetSizeDelta(contentSize);

  for (int index = 0; index < NumberOfPanels(); ++index) {
    Vec2 position(0);
    position[axis] = size[axis] / 2 + stride * static_cast<float>(index);
    UiRect& panel = Panel(index);
    panel.SetAnchors(start, start);
    panel.SetPivot(Vec2(0.5f) + Vec2(rightMargin - leftMargin, topMargin - bottomMargin) / (2.0f * size));
    panel.SetSizeDelta(size - Vec2(leftMargin + rightMargin, topMargin + bottomMargin));
    panel.SetAnchoredPosition(position);
  }
}

void SnapPagerMetaMenu::BindControls() {
  const auto bind = [this](const Ref<Button>& button, auto go) {
    if (!button) return;
    // Setup can run more than once, and without clearing, a click would then move several pages.
    // This also drops listeners added elsewhere.
    button->OnClick.Clear();
    Listen(button->OnClick, go);
  };
  bind(previousButton, &SnapPagerMetaMenu::GoToPreviousPanel);
  bind(nextButton, &SnapPagerMetaMenu::GoToNextPanel);

  if (!pagination) return;
  Toggles = pagination->GetAllInChildren<Toggle>();
  // The old listeners go before the toggles are set and the new ones come after, so that showing
  // the starting page cannot trigger a navigation.
  for (const auto& toggle : Toggles) toggle->OnValueChanged.Clear();
  RefreshToggles();
  for (int panel = 0; panel < std::ssize(Toggles); ++panel) {
    Listen(Toggles[panel]->OnValueChanged, [this, panel](bool isOn) {
      if (isOn && toggleNavigation) GoToPanel(panel);
    });
  }
}

void SnapPagerMetaMenu::RefreshToggles() {
  for (int panel = 0; panel < std::ssize(Toggles); ++panel) {
    const Ref<Toggle> toggle = Toggles[panel];
    if (!toggle) continue;
    toggle->SetOn(panel == _targetPanel);
    // The target's own toggle is locked too, so a tap cannot switch it off.
    toggle->SetInteractable(panel != _targetPanel && _menuHandler->IsMenuAvailable(panel));
  }
}

void SnapPagerMetaMenu::GoToMenu(MenuIds id) {
  if (id == MenuIds::None || !_menuHandler->Owner().IsActiveInHierarchy()) return;
  GoToPanel(_menuHandler->GetMenuIndex(id));
}

// A locked page is ignored and the present target stays. Otherwise this sets the target and tells
// the listeners, while the movement itself happens in SnapToTargetPanel over the following frames.
void SnapPagerMetaMenu::GoToPanel(int panelNumber) {
  if (!_menuHandler->IsMenuAvailable(panelNumber)) return;
  ShowCanvasesAround(panelNumber);
  _targetPanel = panelNumber;
  selected = true;
  onPanelSelected.Raise();
  onPanelBecomingActive.Raise(panelNumber);
  RefreshToggles();
  // Inertia would go on moving the content against the snapping. OnBeginDrag turns it on again.
  if (hardSnap) scrollRect->SetInertia(false);
}

void SnapPagerMetaMenu::GoToNextPanel() {
  DetermineNearestPanel();
  const int count = NumberOfPanels();
  // Locked pages are skipped. With four pages in a ring and page 3 nearest, this tries 4, 5 and 6,
  // which are pages 0, 1 and 2. If none is available, the pager returns to the nearest page.
  for (int ahead = _nearestPanel + 1; ahead < (infinitelyScroll ? _nearestPanel + count : count); ++ahead) {
    if (_menuHandler->IsMenuAvailable(ahead % count)) return GoToPanel(ahead % count);
  }
  GoToPanel(_nearestPanel);
}

// Unlike the way forward, this wraps only from the very first page.
void SnapPagerMetaMenu::GoToPreviousPanel() {
  DetermineNearestPanel();
  // With four pages in a ring, the search from page 0 tries 3, 2, 1 and at last 0 itself.
  const int from = _nearestPanel == 0 && infinitelyScroll ? NumberOfPanels() : _nearestPanel;
  for (int panel = from - 1; panel >= 0; --panel) {
    if (_menuHandler->IsMenuAvailable(panel)) return GoToPanel(panel);
  }
  GoToPanel(_nearestPanel);
}

void SnapPagerMetaMenu::AddVelocity(const Vec2& added) {
  scrollRect->SetVelocity(scrollRect->Velocity() + added);
  // Without a selection Frame lets the content coast, and chooses a page once the speed has fallen
  // to the threshold.
  selected = false;
}

bool SnapPagerMetaMenu::RequireAutomaticLayout(const char* change) const {
  if (automaticallyLayout) return true;
  Complain(fmt::format(
      R"("Automatic Layout" must be enabled for content to be dynamically {} during runtime.)", change));
  return false;
}

void SnapPagerMetaMenu::Add(const SceneObject& panel, int index) {
  if (NumberOfPanels() > 0 && !RequireIndex(index, NumberOfPanels())) return;
  if (!RequireAutomaticLayout("added")) return;
  Instantiate(panel, Content().Owner())->SetSiblingIndex(index);
  // The new page already counts here, so a pagination must have had its toggle for it beforehand.
  if (!Validate()) return;
  // Keeps the same page in view when the new one goes before it: with target 2, an insertion at 1
  // makes it 3.
  startingPanel = _targetPanel + (index < _targetPanel ? 1 : 0);
  Setup();
}

void SnapPagerMetaMenu::Remove(int index) {
  const int last = NumberOfPanels() - 1;
  if (last < 0) return Complain("There are no panels to remove.");
  if (!RequireIndex(index, last) || !RequireAutomaticLayout("removed")) return;
  // Destroyed immediately, because the validation and the layout below count the children.
  Panel(index).Owner().DestroyNow();
  if (!Validate()) return;
  // If the target itself goes, its successor takes over its index, and only the last page has to
  // fall back on the one before. Removing the sole page yields -1, which is not used, since Setup
  // returns when there are no pages.
  const bool movesBack = index < _targetPanel || (index == _targetPanel && index == last);
  startingPanel = _targetPanel - (movesBack ? 1 : 0);
  Setup();
}

void SnapPagerMetaMenu::OnBeginDrag(const PointerEvent&) {
  if (hardSnap) scrollRect->SetInertia(true);
  dragging = true;
  selected = false;
  // Limits the drag to a quarter of the scroll range each way: one begun at 0.5 stays between 0.25
  // and 0.75. With five gapless pages as wide as the viewport, that is one page.
  minValue = scrollRect->NormalizedPosition(UiAxis::Horizontal) - kDragReach;
  maxValue = minValue + 2 * kDragReach;
}

void SnapPagerMetaMenu::OnDrag(const PointerEvent&) {
  if (!dragging) return;
  ShowCanvasesForDrag();
  onPanelSelecting.Raise();
}

void SnapPagerMetaMenu::OnEndDrag(const PointerEvent&) {
  dragging = false;
  // Kept for SelectTargetPanel, which may run only after the content has slowed down and the speed
  // of the swipe is lost.
  const Vec2 release = scrollRect->Velocity();
  if (movementAxis == MovementAxis::Vertical) {
    releaseDirection = release.y > 0 ? Direction::Up : Direction::Down;
  } else {
    releaseDirection = release.x > 0 ? Direction::Right : Direction::Left;
  }
  releaseSpeed = glm::length(release);
}

void SnapPagerMetaMenu::SelectTargetPanel() {
  DetermineNearestPanel();
  if (snapTarget == SnapTarget::Nearest || releaseSpeed <= minimumSwipeSpeed) return GoToPanel(_nearestPanel);

  // Content moving right or up brings pages with lower indices into view.
  const bool towardsStart = releaseDirection == Direction::Up || releaseDirection == Direction::Right;
  // With SnapTarget::Next the choice follows the swipe; with the remaining setting it goes against
  // it.
  const bool goesBack = towardsStart == (snapTarget == SnapTarget::Next);
  const float displacement = Displacement(_nearestPanel)[Axis()];
  // The nearest page may itself be the next one in the chosen direction. Going back, a nearest
  // page 2 at +200 has already passed the middle, so page 1 is chosen; at -200 it is still on its
  // way there, and is chosen itself.
  if (goesBack && displacement > 0) return GoToPreviousPanel();
  if (!goesBack && displacement < 0) return GoToNextPanel();
  GoToPanel(_nearestPanel);
}

void SnapPagerMetaMenu::SnapToTargetPanel() {
  // A share of the remaining distance, so the content slows down as it arrives. At speed 10 a
  // frame of 0.02 seconds covers a fifth of it. The clamp makes a very long frame land on the
  // target and not beyond it.
  const float step = Clamp01(FrameSeconds() * snappingSpeed);
  const Vec2 position = Content().AnchoredPosition();
  Content().SetAnchoredPosition(position + (ContentPositionFor(_targetPanel) - position) * step);

  if (_currentPanel == _targetPanel) return;
  // The page counts as reached within a tenth of the viewport's width, 100 of 1000, while the
  // content still glides on. Until then onPanelChanging is raised on every call.
  if (glm::length(Displacement(_targetPanel)) >= Viewport().Size().x * kSettledDistance) {
    return onPanelChanging.Raise();
  }
  _currentPanel = _targetPanel;
  onPanelChanged.Raise();
  onPanelBecameActive.Raise(_targetPanel);
}

void SnapPagerMetaMenu::CullDistantPanels() {
  if (!useOcclusionCulling) return;
  // With pages and viewport 1000 wide the reach is 1500. The neighbours of a centred page, at
  // 1000, stay active and those at 2000 do not; a page coming nearer is activated before its edge
  // enters the view.
  const float reach = Viewport().Size()[Axis()] / 2 + size[Axis()];
  for (int panel = 0; panel < NumberOfPanels(); ++panel) {
    Panel(panel).Owner().SetActive(std::abs(Displacement(panel)[Axis()]) <= reach);
  }
}

void SnapPagerMetaMenu::WrapPanels() {
  if (!infinitelyScroll) return;
  for (int panel = 0; panel < NumberOfPanels(); ++panel) {
    const float displacement = Displacement(panel)[Axis()];
    if (std::abs(displacement) <= Content().Size()[Axis()] / 2) continue;
    Vec2 position = Panel(panel).AnchoredPosition();
    // Moves a page that is more than half the content away to the other end of the row. With four
    // gapless pages of 1000 and page 0 centred, page 3 lies at 3000, beyond 2000, and goes to
    // -1000, just left of page 0.
    position[Axis()] -= std::copysign(contentLength, displacement);
    Panel(panel).SetAnchoredPosition(position);
  }
}

void SnapPagerMetaMenu::ApplyTransitionEffects() {
  for (const TransitionEffectMetaMenu& effect : transitionEffects) {
    for (int panel = 0; panel < NumberOfPanels(); ++panel) {
      const Vec2 away = Displacement(panel);
      // Free movement has no single axis, so the effect gets the plain distance; otherwise it gets
      // a signed one and can tell the two sides apart.
      effect.Apply(Panel(panel).Owner(),
                   movementType == MovementType::Free ? glm::length(away) : away[Axis()]);
    }
  }
}

void SnapPagerMetaMenu::HandleSwipeGestures() {
  if (swipeGestures) {
    scrollRect->SetAxes(MovesAlong(0), MovesAlong(1));
  } else {
    // With swiping off, the scroll view is locked for the length of a drag and free again
    // afterwards.
    scrollRect->SetAxes(!dragging, !dragging);
  }
  if (!dragging) return;
  const float position = scrollRect->NormalizedPosition(UiAxis::Horizontal);
  const float allowed = Clamp(position, minValue, maxValue);
  if (allowed != position) scrollRect->SetNormalizedPosition(UiAxis::Horizontal, allowed);
}

void SnapPagerMetaMenu::MeasureVelocity() {
  const Vec2 position = Content().AnchoredPosition();
  const Vec2 moved = position - std::exchange(previousContentAnchoredPosition, position);
  // Measured from the content's position, so it includes the snapping, which moves the content
  // directly. A frame without duration, as when scaled time stands still, counts as no movement
  // instead of dividing by zero.
  velocity = FrameSeconds() > 0 ? moved / FrameSeconds() : Vec2(0);
}

void SnapPagerMetaMenu::ShowCanvasesAround(int panel) {
  const int count = NumberOfPanels();
  if (count < kFewestPagesToCull) return;
  // In a ring of five, page 0 has the neighbours 4 and 1. In a plain row the index before the
  // first page or after the last matches no page and has no effect.
  const auto wrapped = [&](int index) { return infinitelyScroll ? (index + count) % count : index; };
  ShowOnlyCanvases({wrapped(panel - 1), panel, wrapped(panel + 1)});
}

// A drag shows the current page and the one neighbour that it uncovers.
void SnapPagerMetaMenu::ShowCanvasesForDrag() {
  if (NumberOfPanels() < kFewestPagesToCull) return;
  // Locked pages count here, because a drag can uncover them even though the pager will not rest
  // there.
  std::vector<float> distances = Distances(true);
  // With the current page out of the running, the least distance belongs to the closest other
  // page.
  distances.at(_currentPanel) = kFarAway;
  ShowOnlyCanvases({_currentPanel, NeighbourTowards(IndexOfLeast(distances))});
}

// Turns the closest other page into a direct neighbour on the same side: from page 2, page 4 gives
// 3. In a ring the ends adjoin, so from page 0 of five, page 3 means the way back and gives 4.
int SnapPagerMetaMenu::NeighbourTowards(int panel) const {
  const int last = NumberOfPanels() - 1;
  if (infinitelyScroll && std::abs(panel - _currentPanel) != 1) {
    if (_currentPanel == 0 && panel >= last - 2) return last;
    if (_currentPanel == last && panel <= 2) return 0;
  }
  return _currentPanel + (panel < _currentPanel ? -1 : 1);
}

void SnapPagerMetaMenu::ShowOnlyCanvases(std::initializer_list<int> panels) {
  for (int panel = 0; panel < NumberOfPanels(); ++panel) {
    const auto canvas = Panel(panel).Owner().Get<Canvas>();
    // This disables the canvas and leaves the page object active, unlike CullDistantPanels. Pages
    // without a canvas are left alone.
    if (canvas) canvas->SetEnabled(std::ranges::count(panels, panel) > 0);
  }
}

}  // namespace Pelorix
