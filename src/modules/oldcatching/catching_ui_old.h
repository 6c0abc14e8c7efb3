#pragma once

#include "engine/core/event.h"
#include "fishing/minigame/catching_view.h"

namespace Pelorix {
class Image;
}

namespace Pelorix::FishingGame {

// The older catching game, for a scene to carry in place of CatchingUI. Reeling fills a bar, whose end is to
// be kept inside a gliding zone; that earns skill and a combo, but the fish is landed either way. The fishing
// world does not listen to these events, so the OK button must also send the end key.
class CatchingUIOld : public CatchingView {
 public:
  static inline Event<> OnCatchInfoOpened;
  static inline Event<> OnCatchInfoClosed;
  static inline Event<> OnFishEscape;
  // The fish's hit points, and those that it began with.
  static inline Event<float, float> OnFishHPChange;

  static void Describe(Type<CatchingUIOld>& type);

  bool FillIsInsideTarget() const;
  void OnCatchInfoOkClicked();

  // The escape meter, which the game itself does not run: it fills outside the zone and drains inside.
  Routine FishEscapeBarAnimation(float escapeForce, float regenerationForce);

 private:
  void Wake() override;

  void OnCatchingStart(const FishConfigScriptable& species) override;
  void OnFishInfoRevealed() override;

  float TargetX() const;
  void SetTargetX(float x);
  Routine StartAssist(float pullForce);
  Routine CatchFillBarAnimation(float pullForce);
  Routine CatchTargetAnimation(float lerpDuration);
  void TrackTarget();
  Routine FillColorAnimation(Color target, float seconds);
  Routine ComboBarAnimation();
  Routine ComboTextManager();
  Routine FishHPBarAnimation(float startHP);

  Ref<Image> _catchFillBar;
  Ref<Image> _catchTarget;
  Ref<Image> _comboFillBar;
  Ref<Image> _fishEscapeFillBar;
  Ref<SceneObject> _escapeText;
  Color _fillDefaultColor;
  Color _fillTargetColor;
  Ref<Text> _comboText;
  Ref<Text> _comboPercentText;

  Color _comboDefaultColor;
  int _combo = 1;
  // Written once a frame, so that every routine sees the same.
  bool _fillIsInsideTarget = false;
  RoutineHandle _colorCoroutine;
};

}  // namespace Pelorix::FishingGame
