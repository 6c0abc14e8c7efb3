/*
 * Plays a random press sound when the button on this object is clicked, and alternates two sounds
 * when its toggle changes. Both handlers stay silent until AllowAudioSoon has set _canPlayAudio,
 * which then stays set.
 */
#include "framework/audio/button_sound.h"

#include <array>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_manager.h"

namespace Pelorix {
namespace {

constexpr float kQuietSeconds = 0.5f;
constexpr std::array kPressSounds = {UISounds::ButtonPositivePress1, UISounds::ButtonNegativePress1,
                                     UISounds::ButtonNegativePress2};

RandomSequence pressVariety;

// The first screens are up before the manager is.
void Play(UISounds sound) {
  if (AudioManager::InstanceExists()) AudioManager::Instance()->PlayUISFX(sound);
}

}  // namespace

REGISTER_TYPE(ButtonSound);

void ButtonSound::Enabling() {
  _myButton = Owner().Get<Button>();
  // Enabling can run many times, so the old subscription goes first; otherwise each further
  // enabling would add one more sound to a click.
  if (_myButton) {
    // It stays subscribed while inactive, so that a button whose own action hides it is still heard.
    _myButton->OnClick.Unsubscribe(this, &ButtonSound::PlayPressSound);
    Listen(_myButton->OnClick, &ButtonSound::PlayPressSound);
  }
  if (!_canPlayAudio) Start(AllowAudioSoon());
}

void ButtonSound::FirstFrame() {
  _myToggle = Owner().Get<Toggle>();
  if (_myToggle) Listen(_myToggle->OnValueChanged, &ButtonSound::PlayToggleSound);
}

Routine ButtonSound::AllowAudioSoon() {
  co_await RealSeconds(kQuietSeconds);
  _canPlayAudio = true;
}

void ButtonSound::PlayPressSound() {
  if (!_canPlayAudio || !IsEnabled()) return;
  Play(kPressSounds.at(pressVariety.Range(0, static_cast<int>(kPressSounds.size()))));
}

void ButtonSound::PlayToggleSound() {
  // The sound follows the count of changes heard, not the toggle's value: the first gives
  // ToggleNegative, the second TogglePositive. Changes in the quiet time are not counted.
  if (_canPlayAudio) Play(_toggleCounter++ % 2 == 1 ? UISounds::TogglePositive : UISounds::ToggleNegative);
}

}  // namespace Pelorix
