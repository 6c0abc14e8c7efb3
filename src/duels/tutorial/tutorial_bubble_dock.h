#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

class CanvasGroup;
class MainMenuOverlayUIHandler;
class UiRect;

// Where the captain speaks during some stages.
struct TutorialBubblePlace {
  static void Describe(Type<TutorialBubblePlace>& type);

  std::vector<TutorialStepIds> steps;
  // From 0 at the bottom of the screen to 1 at its top.
  float anchorY = 1;
  // From there to the bubble's middle, in UI units.
  float y = 0;
  float height = 220;
  // Where it is instead while the notice that nothing is saved shows, when its own place would meet the
  // notice's. A height of 0 keeps the place.
  float noticeY = 0;
  float noticeHeight = 0;
  // The message is about the catch panel, so it stays while that is open.
  bool withCatch = false;
  // The message is about a page of the menus, so it stays while one is open.
  bool withMenus = false;
  // The message is about a fisher's challenge, so it stays while one shows.
  bool withChallenge = false;
};

// Keeps the captain's bubble, which is drawn over everything, out of the way: it has a place for each stage,
// and fades while a dialog, a menu, a fisher's challenge or a catch is shown. The driver's finger fades for a
// dialog too. While the captain speaks from the top of the screen, a set of the world camera's frames is
// shown below the bubble, with room between for what hangs over the float in a fight.
class TutorialBubbleDock final : public Component {
 public:
  static void Describe(Type<TutorialBubbleDock>& type);

 private:
  void LateFrame() override;
  // The camera leaves the frames below once the captain has gone.
  void Disabling() override;

  const TutorialBubblePlace& CurrentPlace() const;
  bool IsMenuOpen();
  static bool IsChallengeShown();
  void KeepTheFramesBelow(const TutorialBubblePlace& place);

  Ref<UiRect> _rect;
  Ref<CanvasGroup> _group;
  Ref<CanvasGroup> _fingerGroup;
  Ref<SceneObject> _catchPanel;
  Ref<SceneObject> _speech;
  // Fills the screen below its top edge, which this moves.
  Ref<UiRect> _framesBelow;
  float _roomBelow = 0;
  // The first also serves the stages that none of them names.
  std::vector<TutorialBubblePlace> _places;
  Ref<MainMenuOverlayUIHandler> _overlayMenu;
};

}  // namespace Pelorix
