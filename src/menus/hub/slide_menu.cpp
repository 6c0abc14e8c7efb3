/*
 * Runs a drawer between two states. A slide locks the toggle button and records the new state at
 * once, but the open and closed groups are swapped only when the tween reports completion, which
 * also unlocks the button.
 */
#include "menus/hub/slide_menu.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "framework/tweens/tween_object.h"

namespace Pelorix {

REGISTER_TYPE(SlideMenu);

void SlideMenu::Describe(Type<SlideMenu>& type) {
  type.Field("_menuToggleButton", &SlideMenu::_menuToggleButton)
      .Field("_menuOpenGroup", &SlideMenu::_menuOpenGroup)
      .Field("_menuClosedGroup", &SlideMenu::_menuClosedGroup)
      .Field("_tweenObject", &SlideMenu::_tweenObject)
      .Field("_menuOpen", &SlideMenu::_menuOpen)
      .Action("OnToggleButtonClicked", &SlideMenu::OnToggleButtonClicked);
}

void SlideMenu::Enabling() {
  // The tween keeps this callback, so it checks that the drawer still exists.
  _tweenObject->OnCompleteAction = [self = Ref<SlideMenu>(this)](TweenObject&) {
    if (self) self->OnTweenAnimationCompleted();
  };
  // Hiding the drawer cuts a slide short without completing it, which would leave the button dead.
  if (!_menuToggleButton->IsInteractable()) Slide(_menuOpen);
  Refresh();
}

void SlideMenu::Refresh() {
  _menuOpenGroup->SetActive(_menuOpen);
  _menuClosedGroup->SetActive(!_menuOpen);
}

void SlideMenu::Slide(bool open) {
  if (_tweenObject->Animating()) return;
  _menuToggleButton->SetInteractable(false);
  // Set before the tween ends, so that a slide cut short can be repeated towards the same state on
  // the next enabling.
  _menuOpen = open;
  _tweenObject->Animate(open ? TweenAnimation::TYPE::OPEN : TweenAnimation::TYPE::CLOSE);
}

void SlideMenu::OnTweenAnimationCompleted() {
  _menuToggleButton->SetInteractable(true);
  Refresh();
}

}  // namespace Pelorix
