/*
 * Every late frame this picks the bubble's place for the current stage, puts the bubble there,
 * moves two opacities a step towards shown or hidden, and then fits the frames below. The order
 * matters: the frames are measured from the bubble's placed rectangle and depend on the opacity
 * just set.
 */
#include "duels/tutorial/tutorial_bubble_dock.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_rect.h"
#include "fishing/hud/fishing_overlays.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "menus/hub/main_menu_overlay_ui_handler.h"
#include "menus/hub/popup_menu_base.h"

namespace Pelorix {
namespace {

// How long a full fade takes: a frame of 0.03 s moves alpha by 0.2.
constexpr float kFadeSeconds = 0.15f;

// A popup that carries a PopupMenuBase is a page of the menus and does not count here, so a place
// with `withMenus` keeps its bubble over such a page but still loses it to a dialog.
bool IsDialogOpen() {
  const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup();
  return popup && !popup->Owner().Get<PopupMenuBase>();
}

void Fade(CanvasGroup& group, bool out) {
  group.SetAlpha(group.Alpha() + (out ? -1.0f : 1.0f) * GameTime::RealDelta() / kFadeSeconds);
}

}  // namespace

REGISTER_TYPE(TutorialBubbleDock);

void TutorialBubblePlace::Describe(Type<TutorialBubblePlace>& type) {
  type.Field("steps", &TutorialBubblePlace::steps)
      .Field("anchorY", &TutorialBubblePlace::anchorY)
      .Field("y", &TutorialBubblePlace::y)
      .Field("height", &TutorialBubblePlace::height)
      .Field("noticeY", &TutorialBubblePlace::noticeY)
      .Field("noticeHeight", &TutorialBubblePlace::noticeHeight)
      .Field("withCatch", &TutorialBubblePlace::withCatch)
      .Field("withMenus", &TutorialBubblePlace::withMenus)
      .Field("withChallenge", &TutorialBubblePlace::withChallenge);
}

void TutorialBubbleDock::Describe(Type<TutorialBubbleDock>& type) {
  type.Field("_rect", &TutorialBubbleDock::_rect)
      .Field("_group", &TutorialBubbleDock::_group)
      .Field("_fingerGroup", &TutorialBubbleDock::_fingerGroup)
      .Field("_catchPanel", &TutorialBubbleDock::_catchPanel)
      .Optional("_speech", &TutorialBubbleDock::_speech)
      .Optional("_framesBelow", &TutorialBubbleDock::_framesBelow)
      .Field("_roomBelow", &TutorialBubbleDock::_roomBelow)
      .Field("_places", &TutorialBubbleDock::_places);
}

void TutorialBubbleDock::LateFrame() {
  const TutorialBubblePlace& place = CurrentPlace();
  const Vec2 anchor(0.5f, place.anchorY);
  _rect->SetAnchors(anchor, anchor);
  // Position and height switch together, and only if the place gives a notice height.
  const bool makesRoom = place.noticeHeight > 0 && SaveGameManager::SavesNothing();
  _rect->SetAnchoredPosition({0, makesRoom ? place.noticeY : place.y});
  _rect->SetSize(1, makesRoom ? place.noticeHeight : place.height);

  // Each cause is enough by itself, and a flag lifts only its own: a place with `withCatch` still
  // fades when a menu opens. Nothing lifts a dialog.
  Fade(*_group, IsDialogOpen() || (IsMenuOpen() && !place.withMenus) ||
                    (IsChallengeShown() && !place.withChallenge) ||
                    (_catchPanel->IsActiveInHierarchy() && !place.withCatch));
  Fade(*_fingerGroup, IsDialogOpen());
  KeepTheFramesBelow(place);
}

void TutorialBubbleDock::Disabling() {
  if (_framesBelow) _framesBelow->Owner().SetActive(false);
}

void TutorialBubbleDock::KeepTheFramesBelow(const TutorialBubblePlace& place) {
  if (!_framesBelow) return;
  const bool speaksFromTheTop = place.anchorY > 0.5f && _speech && _speech->IsActiveInHierarchy();
  // The frames stay while the bubble fades out, and go once its alpha has reached 0.
  _framesBelow->Owner().SetActive(speaksFromTheTop && _group->Alpha() > 0);
  if (!speaksFromTheTop) return;
  // Both are on the screen's own safe area, but on canvases of their own: they meet in pixels.
  const UiRect& area = UiRect::Of(*_framesBelow->Owner().Parent());
  const float bottom = area.ScreenToLocal(_rect->ScreenRect().min).y;
  // The offset counts from the area's top edge. With that at 500, the bubble's bottom at 300 and
  // 40 of room, it is 300 - 500 - 40 = -240. The cap at 0 keeps the frames from reaching above the
  // area.
  _framesBelow->SetOffsetMax({0, std::min(0.0f, bottom - area.LocalRect().max.y - _roomBelow)});
}

// A page of the menus, or the world's panel of them, fills the middle of the screen.
bool TutorialBubbleDock::IsMenuOpen() {
  if (PopupManager::Instance()->GetActivePopup()) return true;
  // The search is repeated on later calls until it finds the handler, which is then kept.
  if (!_overlayMenu) _overlayMenu = Scenes::Find<MainMenuOverlayUIHandler>();
  return _overlayMenu && _overlayMenu->IsMenuVisible();
}

// A fisher's challenge hangs over the player's head, where the captain may speak from.
bool TutorialBubbleDock::IsChallengeShown() {
  return FishingOverlays::InstanceExists() && FishingOverlays::Instance()->ActiveMatchMakingAICharacter();
}

// The first place that names the stage wins, so order counts where two name the same one. `at`
// throws on an empty list, so there must be at least one place.
const TutorialBubblePlace& TutorialBubbleDock::CurrentPlace() const {
  for (const TutorialBubblePlace& place : _places) {
    if (std::ranges::count(place.steps, CurrentTutorialStage()) > 0) return place;
  }
  return _places.at(0);
}

}  // namespace Pelorix
