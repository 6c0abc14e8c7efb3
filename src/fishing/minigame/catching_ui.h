#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Pelorix {

class CatchPanel;
class Image;
class ParticleEmitter;
class Text;
class UiRect;

// The game in which a hooked fish is won, and the reveal of the catch. Reeling pushes a bobber along a bar;
// its time inside a moving zone becomes the skill bonus, and too long outside lets the fish go. It must not
// sit on or under the two panels that it hides.
class CatchingUI : public Component {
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

  bool IsPlaying() const { return _catchMeter->IsActiveSelf(); }
  bool IsShowingCatch() const { return _catchInfo->IsActiveSelf(); }
  // Along the bar: the bobber, and the ends of the stretch in which it counts as inside.
  float BobberPosition() const;
  Vec2 TargetRange() const;
  bool FillIsInsideTarget() const;

  void OnCatchInfoOkClicked();

 private:
  void Enabling() override;
  void FirstFrame() override;

  void ButtonPressed(const std::string& key);
  void ButtonReleased(const std::string& key);
  void OnSkillBonusUpdated(float value) { _skillBonus = value; }
  void OnCatchingStart();
  void OnFishingEnded();
  void OnDuelLoadResults();
  void OnInstantCatch();
  void OnFishInfoRevealed();

  void ResetMeter(float targetWidth);
  Routine Reel(float pullForce);
  Routine MoveTarget(float glideSeconds);
  Routine SlideTarget(float toX, float seconds);
  Routine DrainFish(float fishHP);
  void LandFish();
  Routine CountSkill();
  void ShowSkill(float skill, const Color& color);
  Routine FillTimeBar();
  Routine CountDownToEscape(float escapeSeconds);
  Routine WaitForBeginner();
  Routine AnimateBobber();
  Routine ShowMessage(std::string text);
  Wait UntilInside() const;
  Wait UntilUnpaused() const;

  float _catchingMinTime = 10;
  float _catchingMaxTime = 18;
  Ref<SceneObject> _catchMeter;
  Ref<SceneObject> _catchInfo;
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
  Ref<Text> _catchText;
  Ref<CatchPanel> _catchPanel;
  Ref<Text> _messageText;

  float _skillBonus = 0;
  // Written once a frame by DrainFish, so that every routine sees the same.
  bool _bobberIsInsideTarget = false;
  bool _playerIsReeling = false;
  bool _paused = false;
  float _fishMinHP = 0;
  float _fishMaxHP = 0;
  float _currentFishingDuration = 0;
};

}  // namespace Pelorix
