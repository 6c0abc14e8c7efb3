/*
 * Runs the older catching game as a set of routines that OnCatchingStart launches side by side.
 * One moves the fill by the player's reeling, one glides the target zone, one scores the time
 * inside it, one writes the combo texts and one wears the fish down until it lands. They share
 * _fillIsInsideTarget, which the hit point routine refreshes through TrackTarget, and _combo,
 * which the scoring routine writes and the text routine watches.
 */
#include "modules/oldcatching/catching_ui_old.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/minigame/catch_rules.h"
#include "framework/motion/scale_routines.h"

namespace Pelorix::FishingGame {
namespace {

// In UI units.
constexpr float kBarWidth = 1000;
// The zone takes 0.24 of the 1000 wide bar, so its left edge can travel the other 760. The three
// constants have to change together.
constexpr float kTargetTravel = 760;
// Shares of the bar and of the travel.
constexpr float kTargetShare = 0.24f;
// Lets a glide aim slightly past the end: 1.01 * 760 is 767.6.
constexpr float kFarthestGoal = 1.01f;

// The forces that cross a bar in one second.
constexpr float kPullForcePerBar = 10;
// A force equal to the constant crosses the whole bar in a second, so an escape force of 1 needs
// five seconds.
constexpr float kEscapeForcePerBar = 5;
constexpr float kEscapeWarningFill = 0.8f;

constexpr float kAssistSeconds = 2;
constexpr float kComboSeconds = 0.25f;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.2f;
constexpr Color kFallingComboColor{1, 0, 0, 1};

// Scaling by the frame time keeps the speed of a bar independent of the frame rate.
void MoveFill(Image& bar, float barsPerSecond) {
  bar.SetFillAmount(bar.FillAmount() + barsPerSecond * GameTime::Delta());
}

}  // namespace

REGISTER_TYPE(CatchingUIOld);

void CatchingUIOld::Describe(Type<CatchingUIOld>& type) {
  type.Base<CatchingView>()
      .Field("_catchFillBar", &CatchingUIOld::_catchFillBar)
      .Field("_catchTarget", &CatchingUIOld::_catchTarget)
      .Field("_comboFillBar", &CatchingUIOld::_comboFillBar)
      .Field("_fishEscapeFillBar", &CatchingUIOld::_fishEscapeFillBar)
      .Field("_escapeText", &CatchingUIOld::_escapeText)
      .Field("_fillDefaultColor", &CatchingUIOld::_fillDefaultColor)
      .Field("_fillTargetColor", &CatchingUIOld::_fillTargetColor)
      .Field("_comboText", &CatchingUIOld::_comboText)
      .Field("_comboPercentText", &CatchingUIOld::_comboPercentText)
      .Action("OnCatchInfoOkClicked", &CatchingUIOld::OnCatchInfoOkClicked);
}

// Compares in shares of the bar. With the zone at 380 it spans 0.38 to 0.62, so a fill of 0.5 is
// inside; both ends count as inside.
bool CatchingUIOld::FillIsInsideTarget() const {
  const float left = TargetX() / kBarWidth;
  return left <= _catchFillBar->FillAmount() && _catchFillBar->FillAmount() <= left + kTargetShare;
}

// The event comes last, so listeners find the landed fish dealt with and the panel hidden.
void CatchingUIOld::OnCatchInfoOkClicked() {
  RemoveLandedFish();
  _catchInfo->SetActive(false);
  OnCatchInfoClosed.Raise();
}

Routine CatchingUIOld::FishEscapeBarAnimation(float escapeForce, float regenerationForce) {
  _escapeText->SetLocalScale(Vec3(1));
  Start(PulseAnimation(_escapeText, 1.1f, 0.9f, 0.25f));
  while (true) {
    MoveFill(*_fishEscapeFillBar,
             (_fillIsInsideTarget ? -regenerationForce : escapeForce) / kEscapeForcePerBar);
    const float fill = _fishEscapeFillBar->FillAmount();
    // Below a full bar the warning text follows the fill: it shows from 0.8 up and hides again
    // once the bar drains below that.
    fill >= 1 ? OnFishEscape.Raise() : _escapeText->SetActive(fill >= kEscapeWarningFill);
    co_await NextFrame();
  }
}

// Kept from the start because ComboTextManager later tints the text red and needs the way back.
void CatchingUIOld::Wake() { _comboDefaultColor = _comboText->GetColor(); }

// The overlays bring up the fish's HP meter on the same bite.
void CatchingUIOld::OnCatchingStart(const FishConfigScriptable& species) {
  _escapeText->SetActive(false);
  _combo = 1;
  _comboText->SetText("1X");
  _fishEscapeFillBar->SetFillAmount(0);
  _catchMeter->SetActive(true);
  SetTargetX(Random::Range(0.0f, kTargetTravel));
  // Dividing by the travel, not the bar width, puts the fill inside the zone at the same relative
  // place: 0 at the left end, 1 at the right, and 0.5 for a zone at 380. It has to follow
  // SetTargetX.
  _catchFillBar->SetFillAmount(TargetX() / kTargetTravel);

  // A faster player gets a shorter catch and a weaker fish. A speed of 1.2 gives 0.8, so 20
  // seconds become 16 and 100 hit points become 80; a speed of 1 changes nothing.
  const float shortening = 2 - PlayerSpeed();
  _currentFishingDuration = BaseDuration(species) * shortening;
  Start(StartAssist(species.PullForce));
  Start(ComboTextManager());
  Start(CatchTargetAnimation(species.MovementTimer));
  Start(ComboBarAnimation());
  Start(FishHPBarAnimation(species.HP * shortening));
}

// The opened event is raised only if RevealCatch reports success.
void CatchingUIOld::OnFishInfoRevealed() {
  if (RevealCatch()) OnCatchInfoOpened.Raise();
}

float CatchingUIOld::TargetX() const { return _catchTarget->Area().AnchoredPosition().x; }

void CatchingUIOld::SetTargetX(float x) {
  UiRect& zone = _catchTarget->Area();
  zone.SetAnchoredPosition({x, zone.AnchoredPosition().y});
}

// Holds the fill on the zone until the player takes over.
Routine CatchingUIOld::StartAssist(float pullForce) {
  // The first reeling input ends the help early; otherwise it lasts two seconds. Only then does
  // the pull routine start, so the two do not fight over the fill.
  for (float elapsed = 0; elapsed < kAssistSeconds && !IsReeling(); elapsed += GameTime::Delta()) {
    _catchFillBar->SetFillAmount(TargetX() / kTargetTravel);
    co_await NextFrame();
  }
  co_await CatchFillBarAnimation(pullForce);
}

Routine CatchingUIOld::CatchFillBarAnimation(float pullForce) {
  while (true) {
    // Letting go drains the bar as fast as reeling fills it: a pull force of 5 moves it half a bar
    // a second either way.
    MoveFill(*_catchFillBar, (IsReeling() ? pullForce : -pullForce) / kPullForcePerBar);
    co_await NextFrame();
  }
}

Routine CatchingUIOld::CatchTargetAnimation(float lerpDuration) {
  while (true) {
    // Starts from where the zone really is, since the last glide may stop just short of its goal.
    // This avoids a jump between glides.
    const float start = TargetX();
    const float goal = Random::Range(0.0f, kFarthestGoal) * kTargetTravel;
    // A glide takes a frame at least.
    float elapsed = 0;
    // The body runs and yields at least once even for a duration of 0; without that the outer loop
    // would never give the frame back. In that case the zone jumps to a new goal each frame.
    do {
      SetTargetX(lerpDuration > 0 ? Lerp(start, goal, elapsed / lerpDuration) : goal);
      elapsed += GameTime::Delta();
      co_await NextFrame();
    } while (elapsed < lerpDuration);
  }
}

void CatchingUIOld::TrackTarget() {
  const bool inside = FillIsInsideTarget();
  // Stores the new value and compares it with the old one in one go, so a fade starts only on
  // entering or leaving the zone.
  if (inside == std::exchange(_fillIsInsideTarget, inside)) return;
  // A fade still running would write the same colour as the new one.
  _colorCoroutine.Stop();
  _colorCoroutine = Start(inside ? FillColorAnimation(_fillTargetColor, kFadeInSeconds)
                                 : FillColorAnimation(_fillDefaultColor, kFadeOutSeconds));
}

Routine CatchingUIOld::FillColorAnimation(Color target, float seconds) {
  // Starts from the present colour, so a fade that was cut short turns round without a jump.
  const Color start = _catchFillBar->GetColor();
  for (float elapsed = 0; elapsed < seconds; elapsed += GameTime::Delta()) {
    _catchFillBar->SetColor(Lerp(start, target, elapsed / seconds));
    co_await NextFrame();
  }
  // The last pass of the loop stops short of the target, so the exact colour is set here.
  _catchFillBar->SetColor(target);
}

// The combo rises after each full period inside, and falls at the start of each one outside.
Routine CatchingUIOld::ComboBarAnimation() {
  float successTime = 0;
  float comboTimer = kComboSeconds;
  float reduceTimer = 0;
  while (true) {
    if (_fillIsInsideTarget) {
      successTime += GameTime::Delta();
      comboTimer -= GameTime::Delta();
      // Cleared while inside, so the first frame after leaving costs a combo step at once.
      reduceTimer = 0;
      if (comboTimer <= 0) {
        ++_combo;
        comboTimer = kComboSeconds;
      }
    } else {
      if (reduceTimer <= 0) {
        _combo = std::max(_combo - 1, 1);
        reduceTimer = kComboSeconds;
      }
      reduceTimer -= GameTime::Delta();
      // Leaving the zone forfeits a part-filled period. A stay of 0.6 seconds lifts the combo from
      // 1 to 3, and the rest is lost.
      comboTimer = kComboSeconds;
    }
    // Time inside adds up over the whole catch and is not lost outside: 5 of 20 seconds give 0.25.
    // The check avoids dividing by a duration of 0.
    _skillBonus = _currentFishingDuration > 0 ? Clamp01(successTime / _currentFishingDuration) : 0;
    _comboFillBar->SetFillAmount(_skillBonus);
    co_await NextFrame();
  }
}

Routine CatchingUIOld::ComboTextManager() {
  const Ref<SceneObject> label = _comboText->Owner();
  RoutineHandle pop;
  for (int shown = _combo;; shown = _combo) {
    _comboPercentText->SetText(fmt::format("{}% combo", TruncateToInt(_comboFillBar->FillAmount() * 100)));
    co_await NextFrame();
    // The percentage is rewritten each frame, but the colour, number and pop change only with the
    // combo.
    if (_combo == shown) continue;
    _comboText->SetColor(_combo > shown ? _comboDefaultColor : kFallingComboColor);
    _comboText->SetText(fmt::format("{}X", _combo));
    // The earlier pop may be cut off while the label is enlarged, so the size is reset before a
    // new one starts.
    label->SetLocalScale(Vec3(1));
    pop.Stop();
    pop = Start(PulseOnce(label, 1.4f, 1, kComboSeconds / 2));
  }
}

// The fish tires once a second, whatever the player does.
Routine CatchingUIOld::FishHPBarAnimation(float startHP) {
  float currentHP = startHP;
  // Raised before any damage so that a meter starts out full.
  OnFishHPChange.Raise(currentHP, startHP);
  float timer = 1;
  for (int tick = 0;;) {
    // Updates the shared inside flag and the fill colour once in each pass, before damage is
    // worked out.
    TrackTarget();
    timer -= GameTime::Delta();
    if (timer <= 0) {
      timer = 1;
      currentHP -= static_cast<float>(CreateFishDamage(++tick, currentHP, startHP, _currentFishingDuration));
      OnFishHPChange.Raise(currentHP, startHP);
    }
    // Less than one whole hit point counts as beaten. The test is outside the timer, so a fish
    // that starts below 1 lands without waiting for a tick.
    if (currentHP < 1) co_return LandFish();
    co_await NextFrame();
  }
}

}  // namespace Pelorix::FishingGame
