#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/tutorial/tutorial_step_ids.h"

namespace Pelorix {

class AICharacter;
class Canvas;
class PopupMenuBase;
class SlideMenu;
class Text;
class TutorialColliderObject;
class TutorialUIObject;
class TweenObject;
class UIFollower;
class UiRect;
struct TutorialUIObjectItem;

// Drives the opening tutorial in the fishing world: for each stage it shows the captain's message and the
// pointers, and lets the player use only what the lesson needs. Most stages are moved on by the gameplay
// itself. In a world that is loaded after the tutorial it removes itself.
class FishingGameTutorialListener final : public Component {
 public:
  static inline Event<bool> OnTutorialFishingEnabled;
  // Whether the player may walk, and whether the joystick may fade to show it.
  static inline Event<bool, bool> OnTutorialMovementEnabled;
  static inline Event<> OnTutorialCompleted;
  // An interrupted tutorial is about to go back to this step.
  static inline Event<TutorialStepIds> OnTutorialStepReset;

  static void Describe(Type<FishingGameTutorialListener>& type);

 private:
  void Enabling() override;

  void ListenToTheGame();
  Routine EnableTimer();
  void DestroyTutorial();

  void OnTutorialChanged(TutorialStepIds tutorialStepId, TutorialStepIds oldTutorialStepId);
  void SetStep(const TutorialUIObjectItem& step);
  void SetMessage(const TutorialUIObjectItem& step);
  void SetButtons(const TutorialUIObjectItem& step);
  void BeginLesson(TutorialStepIds step, TutorialStepIds oldStep);
  void ShowTheWay(TutorialStepIds step);
  void Complete();
  // Says the present step's words again.
  void Repeat();

  bool HasBubble() const;
  void ShowBubble(const std::string& localizationKey);
  void HideBubble();
  Routine MessageCloseTime(TutorialUIObjectItem step);
  // The hand lies to the right of its fingertip: at the right edge, and on the first of a row, whose next
  // lies to its right, it points from the left instead.
  void ShowTapFinger(const Vec2& anchor, const Vec2& offset, bool fromTheLeft = false);
  void HideTapFinger();
  Vec2 SideMargin() const;

  void StartTutorialDuel();
  void ReleaseOpponent();

  void OnPlayerEnteredTutorialCollider(const Ref<TutorialColliderObject>& area);
  void OnLureGroundCollision();
  void OnCastRefused();
  void OnFishInventoryChanged();
  void OnTutorialSweetSpotEnter();
  void OnTutorialSweetSpotExit();
  void OnInputActivated();
  void OnFishMarketEnter();
  void OnTrophyRoadOpened();
  void OnTrophyRoadClosed();
  void OnAICharacterCreated(const Ref<AICharacter>& character);
  void OnEndDuel();
  void OnTimedChestSlotClicked();
  void OnTimedChestRemoved();
  void OnRewardsClosed();
  void OnTutorialHighlight();
  void OnPopupMenuClosed(const Ref<PopupMenuBase>& menu);

  Ref<Canvas> _tutorialCanvas;
  Ref<SceneObject> _tutorialBubble;
  Ref<TweenObject> _tutorialBubbleTweenObject;
  Ref<Text> _tutorialBubbleLabel;
  Ref<SceneObject> _tutorialMovementFinger;
  Ref<UiRect> _tutorialTapFinger;
  Ref<TutorialUIObject> _baitMenuButton;
  Ref<TutorialUIObject> _rodMenuButton;
  Ref<TutorialUIObject> _shopMenuButton;
  Ref<TutorialUIObject> _dailyTournamentMenuButton;
  Ref<TutorialUIObject> _weeklyTournamentMenuButton;
  Ref<TutorialUIObject> _powerups;
  Ref<TutorialUIObject> _chests;
  Ref<SlideMenu> _chestsSlideMenu;
  // It follows the stages by itself.
  Ref<TutorialUIObject> _fishBag;
  Ref<TutorialUIObject> _duelSwitchLureMenu;
  Ref<SceneObject> _screenCover;
  Ref<UIFollower> _tutorialArrow;
  Ref<SceneObject> _tutorialTargetFishMarket;
  Ref<SceneObject> _tutorialTargetBridge1;
  // The camera takes this in too during the challenge, which brings the bubble under the finger on any
  // screen.
  Ref<SceneObject> _challengeView;

  Vec2 _anchorTopLeft{0, 1};
  Vec2 _anchorTopCenter{0.5f, 1};
  Vec2 _anchorTopRight{1, 1};
  Vec2 _anchorCenterLeft{0, 0.5f};
  Vec2 _anchorCenter{0.5f, 0.5f};
  Vec2 _anchorCenterRight{1, 0.5f};
  Vec2 _anchorBottomLeft{0, 0};
  Vec2 _anchorBottomCenter{0.5f, 0};
  Vec2 _anchorBottomRight{1, 0};

  Ref<AICharacter> _tutorialDuelOpponent;
  RoutineHandle _messageClosing;
  bool _timedChestClaimed = false;
};

}  // namespace Pelorix
