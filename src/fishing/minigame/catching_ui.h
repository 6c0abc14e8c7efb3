#pragma once

#include "engine/core/event.h"
#include "fishing/minigame/catching_view.h"

namespace Pelorix {

class Image;
class ParticleEmitter;
class Text;
class UiRect;

// The game in which a hooked fish is won, and the reveal of the catch. Reeling pushes a bobber along a bar;
// its time inside a moving zone becomes the skill bonus, and too long outside lets the fish go.
class CatchingUI : public CatchingView {
 public:
  // The fish's hit points, and those that it began with.
  static inline Event<float, float> OnFishHPChange;
  static inline Event<> OnFishEscape;
  // For a beginner's first fish only, and in every frame of their condition.
  static inline Event<> OnTutorialSweetSpotEnter;
  static inline Event<> OnTutorialSweetSpotExit;
  static inline Event<> OnCatchInfoOpened;
  // By the OK button alone. The end key closes the panel through Rod::OnFishingEnded.
  static inline Event<> OnCatchInfoClosed;

  static void Describe(Type<CatchingUI>& type);

  // The fish that the tutorial's free fishing still asks for, one at least.
  static int TutorialFishToGo();

  // Along the bar: the bobber, and the ends of the stretch in which it counts as inside.
  float BobberPosition() const;
  Vec2 TargetRange() const;
  bool FillIsInsideTarget() const;

  void OnCatchInfoOkClicked();

 private:
  void OnCatchingStart(const FishConfigScriptable& species) override;
  void OnDuelLoadResults() override;
  void OnFishInfoRevealed() override;

  void ResetMeter(float targetWidth);
  Routine Reel(float pullForce);
  Routine MoveTarget(float glideSeconds);
  Routine SlideTarget(float toX, float seconds);
  Routine DrainFish(float fishHP);
  Routine CountSkill();
  void ShowSkill(float skill, const Color& color);
  Routine FillTimeBar();
  Routine CountDownToEscape(float escapeSeconds);
  Routine WaitForBeginner();
  Routine AnimateBobber();
  Wait UntilInside() const;
  Wait UntilUnpaused() const;

  Ref<UiRect> _catchBobber;
  Ref<SceneObject> _catchBobberArrow;
  Ref<UiRect> _catchTarget;
  Ref<Image> _progressionBar;
  Ref<SceneObject> _escapeText;
  Ref<ParticleEmitter> _sparkleEffect;
  Ref<Text> _percentText;
  Ref<Text> _skillBonusText;
  Color _positiveColor;
  Color _negativeColor;

  // Written once a frame by DrainFish, so that every routine sees the same.
  bool _bobberIsInsideTarget = false;
  bool _paused = false;
};

}  // namespace Pelorix
