#pragma once

#include <functional>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "framework/tweens/tween_animation.h"

namespace Pelorix {

class CanvasGroup;

// Gives an object authored animations that callers ask for by tag. One runs at a time, and a request during a
// run is ignored; so a record that loops for ever, or has no channel, blocks the rest until it is stopped.
class TweenObject : public Component {
 public:
  static void Describe(Type<TweenObject>& type);
  void Check(ContentCheck& check) const override;

  // Records the present transform as the initial one, once.
  void Init();

  // What is not found plays nothing.
  void Animate() { Animate(GetDefaultAnimation()); }
  void Animate(TweenAnimation::TYPE type) { Animate(GetAnimation(type)); }
  void Animate(int index);
  void Animate(const Shared<TweenAnimation>& animation);
  // Cancels every tween of the object.
  void StopAnimation(bool reset = false);

  Shared<TweenAnimation> GetAnimation(TweenAnimation::TYPE type) const;
  Shared<TweenAnimation> GetDefaultAnimation() const;

  // Restores the whole initial transform.
  void Reset();
  // Restores the alpha, and only the channels of the latest animation.
  void ResetToInitState();

  bool Animating() const { return _animating; }
  const Ref<CanvasGroup>& GetCanvasGroup() const { return _canvasGroup; }

  // After the delay.
  std::function<void(TweenObject&)> OnStartAction;
  // At the end of a whole chain of follow-ups. It may start another animation.
  std::function<void(TweenObject&)> OnCompleteAction;

 private:
  void Wake() override { Init(); }
  void Enabling() override;
  void Disabling() override { StopAnimation(); }

  void RestoreChannels(const TweenAnimation& animation);
  void SetAlpha(float alpha);
  void StartTweens(const TweenAnimation& animation);
  void OnTweensBegan();
  void OnTweensCompleted();
  void PlayFollowUp(const TweenAnimation& finished);
  void SwitchOff();

  Ref<CanvasGroup> _canvasGroup;
  float _canvasGroupAlphaBeforeAnimation = 0;
  float _canvasGroupAlphaDuringAnimation = 0;
  bool _onEnableAnimate = false;
  bool _onEnableResetToInitState = true;
  bool _resetToInitStateBeforeAnimation = false;
  bool _ignoreTimescale = true;
  bool _disableObjectOnAnimationComplete = false;
  float _disableDelay = 0;
  TweenAnimation::TYPE _defaultAnimation = TweenAnimation::TYPE::NONE;
  std::vector<Shared<TweenAnimation>> _animations;

  bool _animating = false;
  Shared<TweenAnimation> _animation;
  bool _initialized = false;
  Vec3 _initLocalPosition{0};
  Quat _initLocalRotation = kNoRotation;
  Vec3 _initLocalScale{1};
};

}  // namespace Pelorix
