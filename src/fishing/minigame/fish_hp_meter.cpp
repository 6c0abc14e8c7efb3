/*
 * Shows a fish's hit points as a number, a bar and a damage figure that floats off, all driven by
 * CatchingUI::OnFishHPChange. Enabling the object clears what the last fight left, and the end of
 * fishing, a catch, or a duel's results or end switches it off. ShowDamage and AnimateText move
 * the same floating object, so each cancels its tweens first, and _floatingTextAnimating keeps
 * damage from breaking into AnimateText.
 */
#include "fishing/minigame/fish_hp_meter.h"

#include "duels/duel/duel_manager.h"
#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/rod/rod.h"
#include "framework/motion/scale_routines.h"

namespace Pelorix {

namespace {

constexpr float kDamageRise = 25;
constexpr float kDamageSeconds = 1;
constexpr float kFillSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(FishHPMeter);

void FishHPMeter::Describe(Type<FishHPMeter>& type) {
  type.Field("_hpText", &FishHPMeter::_hpText)
      .Field("_hpFillImage", &FishHPMeter::_hpFillImage)
      .Field("_fillDeathColor", &FishHPMeter::_fillDeathColor)
      .Field("_floatingText", &FishHPMeter::_floatingText)
      .Field("_floatingTextLabel", &FishHPMeter::_floatingTextLabel);
}

Routine FishHPMeter::AnimateText(Vec3 startLocalPosition, Vec3 offset, float startScale, float endScale,
                                 float middleScale, float seconds) {
  _floatingTextAnimating = true;
  // A damage number still in flight would call HideDamage on landing and end this animation early.
  Tween::CancelAll(_floatingText);
  _floatingText->SetLocalPosition(startLocalPosition);
  _floatingText->SetLocalScale(Vec3(startScale));
  _floatingText->SetActive(true);
  Tween::MoveLocal(_floatingText, startLocalPosition + offset, seconds);
  co_await PulseOnce(_floatingText, middleScale, endScale, seconds / 2);
  HideDamage();
}

void FishHPMeter::Wake() {
  // The colour and place set in the scene are kept here, since later hits overwrite both.
  _startFillColor = _hpFillImage->GetColor();
  _floatingTextInitPosition = _floatingText->LocalPosition();
}

void FishHPMeter::Enabling() {
  // Also clears the flag that an AnimateText cut short would leave set, and that would block
  // damage numbers.
  HideDamage();
  // The first report of a fight has nothing to be compared with, so it is recorded and not shown
  // as damage.
  _lastHPAmount.reset();
  _hpText->SetText("");
  _hpFillImage->SetFillAmount(1);
  _hpFillImage->SetColor(_startFillColor);
  ListenWhileEnabled(CatchingUI::OnFishHPChange, &FishHPMeter::OnFishHPChange);
  ListenWhileEnabled(Rod::OnFishingEnded, &FishHPMeter::OnFishingEnded);
  ListenWhileEnabled(FishingManager::OnFishCatched, &FishHPMeter::OnFishingEnded);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &FishHPMeter::OnFishingEnded);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &FishHPMeter::OnFishingEnded);
}

void FishHPMeter::Disabling() {
  Tween::CancelAll(Owner());
  if (_floatingText) Tween::CancelAll(_floatingText);
}

void FishHPMeter::OnFishHPChange(float currentHP, float startHP) {
  _hpText->SetText(ToFixed(currentHP, 0) + "HP");
  // While AnimateText runs, the last amount is left alone, so the damage adds up. From 50, a
  // report of 40 during the animation and one of 35 after it show -15.
  if (currentHP != _lastHPAmount && !_floatingTextAnimating) {
    if (_lastHPAmount) ShowDamage(*_lastHPAmount - currentHP);
    _lastHPAmount = currentHP;
  }
  Start(PulseOnce(_hpText->Owner(), 1.5f, 1, 0.25f));

  // At 30 of 40 hit points the share is 0.75: the bar glides there from its present fill, and the
  // colour is a quarter of the way to _fillDeathColor.
  const float share = currentHP / startHP;
  _hpFillImage->SetColor(Lerp(_fillDeathColor, _startFillColor, share));
  Tween::Number(Owner(), _hpFillImage->FillAmount(), share, kFillSeconds)
      .OnUpdate([bar = _hpFillImage](float fill) { bar->SetFillAmount(fill); });
}

void FishHPMeter::ShowDamage(float damage) {
  // The number before this one ends in about this very frame, and would take the new one with it.
  Tween::CancelAll(_floatingText);
  // Damage is whole, but a difference of fractional hit points need not come out so.
  _floatingTextLabel->SetText("-" + ToFixed(damage, 0));
  // The last flight may have left the number shrunk and raised.
  _floatingText->SetLocalScale(Vec3(1));
  _floatingText->SetLocalPosition(_floatingTextInitPosition);
  _floatingText->SetActive(true);
  Tween::Scale(_floatingText, Vec3(0), kDamageSeconds).SetEase(Ease::InOutSine);
  Tween::MoveLocalAxis(_floatingText, 1, _floatingTextInitPosition.y + kDamageRise, kDamageSeconds)
      .SetEase(Ease::InOutSine)
      .TiedTo(this)
      .OnComplete([this] { HideDamage(); });
}

void FishHPMeter::HideDamage() {
  _floatingTextLabel->SetText("");
  _floatingTextAnimating = false;
  _floatingText->SetActive(false);
}

}  // namespace Pelorix
