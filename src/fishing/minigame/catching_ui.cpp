/*
 * Runs the catching game as a set of routines that start together and share two flags. DrainFish
 * compares bobber and target in each frame and writes _bobberIsInsideTarget, which starts the time
 * bar, the skill count and the target's roaming. WaitForBeginner writes _paused, which holds the
 * fish's ticks, the time bar, the skill count and the target's next slide. A round ends when
 * DrainFish lands the fish or when CountDownToEscape raises OnFishEscape. ResetMeter has to run
 * before the routines start, since they read the positions and flags that it sets.
 */
#include "fishing/minigame/catching_ui.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/minigame/catch_rules.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/motion/scale_routines.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {

namespace {

// Along the bar, in UI units.
constexpr float kBarWidth = 1000;
// The bobber's position is held between 0 and this, while the next limit is for the target's right
// edge.
constexpr float kBobberLimit = 900;
constexpr float kTargetLimit = 950;
constexpr float kTargetLeeway = 40;
constexpr float kTargetSway = 100;
constexpr float kSpeedPerPullForce = 50;

constexpr float kGraceSeconds = 3;
constexpr float kEscapeWarningSeconds = 2;
constexpr float kBeginnerPauseSeconds = 2;
// No fish gets away from a player who has caught fewer.
constexpr int kBeginnerFishCount = 5;

constexpr float kPercentPulseSeconds = 0.125f;
constexpr float kPulseSeconds = 0.25f;

// The tutorial's free fishing lasts until this many are caught, and its duel's clock waits for the second.
constexpr int kTutorialSoloFishCount = 6;
constexpr int kTutorialDuelFishCount = 2;

void PlaySound(SFX sound) { FishingGameAudioManager::Instance()->PlaySFX(sound); }

void PlaceAt(UiRect& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }

void AdvanceTutorialPastCatch() {
  using enum TutorialStepIds;
  const auto tutorial = TutorialManager::Instance();
  const auto state = FishingGameManager::Instance();
  switch (tutorial->GetTutorialStage()) {
    case Step4:
    case Step5:
      return tutorial->SetTutorialStage(Step6);
    case Step9:
    case Step10:
      return tutorial->SetTutorialStage(Step11);
    case Step13:
      // The count is compared with at least six, so a player who is already past it still moves on
      // with the next catch.
      if (state->GetSinglePlayerFishCount() >= kTutorialSoloFishCount) tutorial->SetTutorialStage(Step14);
      return;
    case Step16:
      return tutorial->SetTutorialStage(Step17);
    case Step21:
      return tutorial->SetTutorialStage(Step22);
    case Step23:
      // Only the second fish starts the clock; an equal-or-more test would start it again with
      // each later catch.
      if (state->GetDuelFishCount() != kTutorialDuelFishCount) return;
      return DuelManager::Instance()->StartTutorialDuelTimer();
    default:
      return;
  }
}

}  // namespace

REGISTER_TYPE(CatchingUI);

int CatchingUI::TutorialFishToGo() {
  // With 2 fish caught this gives 4. It never falls below 1, even when six or more have been
  // caught.
  return std::max(1, kTutorialSoloFishCount - FishingGameManager::Instance()->GetSinglePlayerFishCount());
}

void CatchingUI::Describe(Type<CatchingUI>& type) {
  type.Base<CatchingView>()
      .Field("_catchBobber", &CatchingUI::_catchBobber)
      .Field("_catchBobberArrow", &CatchingUI::_catchBobberArrow)
      .Field("_catchTarget", &CatchingUI::_catchTarget)
      .Field("_progressionBar", &CatchingUI::_progressionBar)
      .Field("_escapeText", &CatchingUI::_escapeText)
      .Field("_sparkleEffect", &CatchingUI::_sparkleEffect)
      .Field("_percentText", &CatchingUI::_percentText)
      .Field("_skillBonusText", &CatchingUI::_skillBonusText)
      .Field("_positiveColor", &CatchingUI::_positiveColor)
      .Field("_negativeColor", &CatchingUI::_negativeColor)
      .Action("OnCatchInfoOkClicked", &CatchingUI::OnCatchInfoOkClicked);
}

float CatchingUI::BobberPosition() const { return _catchBobber->AnchoredPosition().x; }

Vec2 CatchingUI::TargetRange() const {
  // The anchored position is the target's left edge. A target of width 200 at 400 accepts the
  // bobber from 360 to 600, as the leeway widens the left side only.
  const float left = _catchTarget->AnchoredPosition().x;
  return {left - kTargetLeeway, left + _catchTarget->SizeDelta().x};
}

bool CatchingUI::FillIsInsideTarget() const {
  // It is the bobber's position that is tested, and both ends of the range count as inside.
  const Vec2 range = TargetRange();
  return range.x <= BobberPosition() && BobberPosition() <= range.y;
}

void CatchingUI::OnCatchInfoOkClicked() {
  RemoveLandedFish();
  _catchInfo->SetActive(false);
  // The tutorial moves on before the event is raised, so listeners are called after the step has
  // changed.
  AdvanceTutorialPastCatch();
  OnCatchInfoClosed.Raise();
}

void CatchingUI::OnCatchingStart(const FishConfigScriptable& species) {
  ResetMeter(species.TargetWidth);

  const float speed = PlayerSpeed();
  // Has to be set before the routines start: the damage, the skill and the time bar are all
  // divided by it. It is at least 1, so none of them divides by zero.
  _currentFishingDuration = ShortenedBySpeed(BaseDuration(species), speed);

  Start(Reel(species.PullForce));
  Start(CountSkill());
  Start(MoveTarget(species.MovementTimer));
  Start(FillTimeBar());
  Start(DrainFish(ShortenedBySpeed(species.HP, speed)));
  Start(AnimateBobber());
  const bool beginner = FishingGameManager::Instance()->GetTotalFishCount() < kBeginnerFishCount;
  // One or the other: a beginner's game pauses outside the target, and anyone else's can end in an
  // escape.
  Start(beginner ? WaitForBeginner() : CountDownToEscape(species.EscapeTime));
}

// A fish that is still in the air would be revealed over the duel's result, and bagged.
void CatchingUI::OnDuelLoadResults() {
  RemoveLandedFish();
  OnFishingEnded();
}

void CatchingUI::OnFishInfoRevealed() {
  // Without a catch to reveal there is neither a fanfare nor an event.
  if (!RevealCatch()) return;
  PlaySound(SFX::UIFishCaughtFanfare);
  OnCatchInfoOpened.Raise();
}

void CatchingUI::ResetMeter(float targetWidth) {
  _paused = false;
  // Left set from the last fish, this would let the routines that wait for the first entry start
  // at once.
  _bobberIsInsideTarget = false;
  _catchBobberArrow->SetActive(CurrentTutorialStage() < TutorialStepIds::Step11);
  _escapeText->SetActive(false);
  _progressionBar->SetFillAmount(0);
  _catchMeter->SetActive(true);
  _percentText->Owner().SetLocalScale(Vec3(1));
  _catchTarget->SetSize(0, targetWidth);
  _sparkleEffect->Owner().SetLocalScale({targetWidth / kBarWidth, 0.25f, 0.25f});
  // Centres the target: a width of 200 puts its left edge at 400. MoveTarget later takes this
  // position as the middle of its sway.
  PlaceAt(*_catchTarget, (kBarWidth - targetWidth) / 2);
  PlaceAt(*_catchBobber, 0);
}

// The bobber answers during a pause too: reeling it back in is what ends one.
Routine CatchingUI::Reel(float pullForce) {
  PlaySound(SFX::RodReeling);
  for (float x = 0;;) {
    co_await NextFrame();
    // A pull force of 4 moves the bobber 200 units a second, so the full 900 take 4.5 seconds.
    // Letting go brings it back at the same speed.
    const float step = pullForce * kSpeedPerPullForce * GameTime::Delta();
    x = Clamp(IsReeling() ? x + step : x - step, 0.0f, kBobberLimit);
    PlaceAt(*_catchBobber, x);
  }
}

// It sways about the middle until the bobber has reached it, and roams the bar from then on.
Routine CatchingUI::MoveTarget(float glideSeconds) {
  const float middle = _catchTarget->AnchoredPosition().x;
  co_await SlideTarget(middle - kTargetSway, 0.5f);
  // From a middle of 400 the target goes to 300 first, then to 500, 300 and so on. The flag is
  // tested between slides only, so a slide under way when the bobber arrives is completed.
  for (float side = 1; !_bobberIsInsideTarget; side = -side) {
    co_await UntilUnpaused();
    co_await SlideTarget(middle + side * kTargetSway, 1);
  }
  while (true) {
    co_await UntilUnpaused();
    // The target's width is taken off so that its right edge stays within the limit: a width of
    // 200 gives left edges from 0 to 750.
    co_await SlideTarget(Random::Range(0.0f, kTargetLimit - _catchTarget->SizeDelta().x), glideSeconds);
  }
}

// Takes a frame at least.
Routine CatchingUI::SlideTarget(float toX, float seconds) {
  const float fromX = _catchTarget->AnchoredPosition().x;
  float elapsed = 0;
  do {
    elapsed += GameTime::Delta();
    // With a duration of 0 the comparison fails and the target jumps to its goal, so nothing is
    // divided by zero. The frame that is still awaited keeps MoveTarget's endless loop from
    // spinning without a break.
    PlaceAt(*_catchTarget, elapsed < seconds ? Lerp(fromX, toX, elapsed / seconds) : toX);
    co_await NextFrame();
  } while (elapsed < seconds);
}

// From the first entry on the fish tires once a second, wherever the bobber is.
Routine CatchingUI::DrainFish(float fishHP) {
  while (!_bobberIsInsideTarget) {
    _bobberIsInsideTarget = FillIsInsideTarget();
    co_await NextFrame();
  }
  float currentHP = fishHP;
  OnFishHPChange.Raise(currentHP, fishHP);

  float timer = 1;
  for (int tick = 0;;) {
    // Refreshed during a pause as well, because WaitForBeginner ends the pause only once this flag
    // is true again. Just the timer below stands still.
    _bobberIsInsideTarget = FillIsInsideTarget();
    if (!_paused) timer -= GameTime::Delta();
    if (timer <= 0) {
      // Set anew rather than carried over, so even a very long frame costs the fish one tick at
      // most.
      timer = 1;
      currentHP -= static_cast<float>(CreateFishDamage(++tick, currentHP, fishHP, _currentFishingDuration));
      OnFishHPChange.Raise(currentHP, fishHP);
    }
    // Damage comes in whole numbers, so the last tick can leave a fraction: 7.6 hit points lose 7,
    // and the remaining 0.6 counts as landed.
    if (currentHP < 1) break;
    co_await NextFrame();
  }
  FishingGameAudioManager::Instance()->StopAllLoopingSFX();
  LandFish();
}

Routine CatchingUI::CountSkill() {
  const Ref<SceneObject> percent = _percentText->Owner();
  RoutineHandle pulse;
  float successTime = 0;
  float excitement = 0;
  for (bool wasInside = false;;) {
    if (_bobberIsInsideTarget) {
      successTime += GameTime::Delta();
      // Raises the pulse's size from 1.2 towards 1.5. Time outside sets the excitement to 0.2, so
      // after an entry from there the cap of 0.3 is reached in 0.2 seconds.
      excitement = std::min(excitement + GameTime::Delta() * 0.5f, 0.3f);
      // Cuts short the pulse that was bringing the text back to its normal size, so that the
      // throbbing can begin on entry.
      if (!wasInside) pulse.Stop();
      if (!pulse.IsRunning())
        pulse = Start(PulseOnce(percent, 1.2f + excitement, 1.2f, kPercentPulseSeconds));
    } else {
      excitement = 0.2f;
      if (wasInside && !pulse.IsRunning()) pulse = Start(PulseOnce(percent, 1, 1, kPercentPulseSeconds));
    }
    // Only the percentage that is shown stops at 100.
    _skillBonus = successTime / _currentFishingDuration;
    ShowSkill(_skillBonus, _bobberIsInsideTarget ? _positiveColor : _negativeColor);
    wasInside = _bobberIsInsideTarget;
    co_await NextFrame();
    co_await UntilUnpaused();
  }
}

void CatchingUI::ShowSkill(float skill, const Color& color) {
  _percentText->SetText(ToFixed(Clamp01(skill) * 100, 0) + "%");
  _percentText->SetColor(color);
  _skillBonusText->SetColor(color);
}

Routine CatchingUI::FillTimeBar() {
  // The first entry also starts the fish's ticks, and a pause holds both, so the bar keeps pace
  // with the game's seconds.
  co_await UntilInside();
  PlaySound(SFX::UICatchingProgressBar);
  for (float elapsed = 0;;) {
    if (!_paused) elapsed += GameTime::Delta();
    _progressionBar->SetFillAmount(elapsed / _currentFishingDuration);
    co_await NextFrame();
  }
}

Routine CatchingUI::CountDownToEscape(float escapeSeconds) {
  // The grace ends early with the first entry. With an escape time of 5, a player who never gets
  // in has about 8 seconds in all and sees the warning after about 6.
  for (float grace = kGraceSeconds; grace > 0 && !_bobberIsInsideTarget; grace -= GameTime::Delta()) {
    co_await NextFrame();
  }
  _escapeText->SetLocalScale(Vec3(1));
  Start(PulseAnimation(_escapeText, 1.1f, 0.9f, kPulseSeconds));
  for (float timer = escapeSeconds;;) {
    // Each moment inside restores the full time, so only one unbroken stay outside can lose the
    // fish.
    timer = _bobberIsInsideTarget ? escapeSeconds : timer - GameTime::Delta();
    if (timer <= 0) break;
    _escapeText->SetActive(timer < kEscapeWarningSeconds);
    co_await NextFrame();
  }
  PlaySound(SFX::LineSnapping);
  OnFishEscape.Raise();
}

// Where the fish would get away, the game stands still until the bobber is back.
Routine CatchingUI::WaitForBeginner() {
  // Before the first entry nothing is paused, however long the player takes.
  co_await UntilInside();
  for (float secondsOutside = 0;;) {
    secondsOutside = _bobberIsInsideTarget ? 0 : secondsOutside + GameTime::Delta();
    _paused = secondsOutside >= kBeginnerPauseSeconds;
    // Both events are raised anew in each frame that their condition holds, so listeners have to
    // cope with repeats. During the first two seconds outside, neither is raised.
    if (_bobberIsInsideTarget) OnTutorialSweetSpotEnter.Raise();
    if (_paused) OnTutorialSweetSpotExit.Raise();
    co_await NextFrame();
  }
}

// It throbs at the start of the bar, to be noticed, and inside the zone.
Routine CatchingUI::AnimateBobber() {
  const Ref<SceneObject> bobber = _catchBobber->Owner();
  RoutineHandle animation;
  bool wasThrobbing = false;
  bool wasInside = false;
  while (true) {
    const bool throbbing = _bobberIsInsideTarget || BobberPosition() <= 0;
    // The exchange stores the new state while comparing it with the old one, so an animation is
    // replaced only when the state changes and is not restarted in each frame.
    if (throbbing != std::exchange(wasThrobbing, throbbing)) {
      animation.Stop();
      animation = Start(throbbing ? PulseAnimation(bobber, 1.25f, 1, kPulseSeconds)
                                  : AnimateSize(bobber, 1, kPulseSeconds));
    }
    if (_bobberIsInsideTarget != std::exchange(wasInside, _bobberIsInsideTarget)) {
      // The exchange has already updated wasInside, so here it holds the present state: true means
      // that the bobber has just come in.
      wasInside ? _sparkleEffect->Play() : _sparkleEffect->Stop();
    }
    co_await NextFrame();
  }
}

Wait CatchingUI::UntilInside() const {
  return Until([this] { return _bobberIsInsideTarget; });
}

// Only WaitForBeginner sets the pause, so in a game with an escape countdown this wait never holds
// anything up.
Wait CatchingUI::UntilUnpaused() const {
  return Until([this] { return !_paused; });
}

}  // namespace Pelorix
