/*
 * Loads the player's settings, fills them from the settings asset on a first start, and lets
 * remote configuration decide whether haptics are used at all. The setters share SetSwitch, which
 * stores, announces and saves a change. Frame counts frames in half-second samples, which scene
 * loading interrupts. The getters and setters need the data object that InitializeManager loads,
 * so they must not be called before that.
 */
#include "gamedata/settings/game_settings_manager.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "framework/remoteconfig/remote_manager.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/scenes/scene_loader.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/settings/game_settings_scriptable.h"

namespace Pelorix {
namespace {

constexpr float kPoundsPerKilogram = 2.2046225f;
constexpr int kFpsSamplesPerSecond = 2;
// Two samples a second make a period of 0.5 seconds; deriving it keeps the period and the factor
// in Frame in step.
constexpr double kFpsMeasurePeriodSeconds = 1.0 / kFpsSamplesPerSecond;

}  // namespace

REGISTER_TYPE(GameSettingsManager);

void GameSettingsDataObject::Describe(Type<GameSettingsDataObject>& type) {
  type.Field("Initialized", &GameSettingsDataObject::Initialized)
      .Field("HapticsEnabled", &GameSettingsDataObject::HapticsEnabled)
      .Field("SFXEnabled", &GameSettingsDataObject::SFXEnabled)
      .Field("MusicEnabled", &GameSettingsDataObject::MusicEnabled)
      .Field("UnitsKilogram", &GameSettingsDataObject::UnitsKilogram)
      .Field("AverageFps", &GameSettingsDataObject::AverageFps);
}

Routine GameSettingsManager::InitializeManager() {
  co_await UntilInitialized<SaveGameManager, GameWrapper, RemoteManager>();
  _gameSettingsDataObject =
      SaveGameManager::Instance()->InitializeSaveFile<GameSettingsDataObject>(TESSEL_SAVE_FILE_NAME);
  if (!_gameSettingsDataObject->Initialized) InitSettings();

  co_await Until([] { return RemoteManager::dataFetched; });
  const auto settings = Config<GameSettingsScriptable>();
  // The asset's own value is passed as the fallback. The result is written back to the asset, so
  // that other readers of it see the same answer as HapticsUsed().
  settings->HapticsUsed = RemoteManager::Instance()->GetBool("use_haptics", settings->HapticsUsed);
  // A remote false silences IsHapticsEnabled without touching the player's saved switch, which
  // applies again once haptics are used.
  _hapticsUsed = settings->HapticsUsed;

  Listen(SceneLoader::Instance()->OnSceneLoadingStateChanged,
         [this](SceneLoadingState state) { SetSampling(state == SceneLoadingState::Done); });
  // The event tells only of changes, so the first sampling is started by hand. It waits until here
  // because Frame writes into the data object loaded above.
  SetSampling(true);
  EndInitialization();
}

// Not saved: until the player changes a switch, every start follows the settings asset.
void GameSettingsManager::InitSettings() {
  const auto settings = Config<GameSettingsScriptable>();
  GameSettingsDataObject& data = *_gameSettingsDataObject;
  data.Initialized = true;
  // A switch that is not offered starts off, whatever its "On" value says. For the units, off
  // means pounds.
  data.HapticsEnabled = settings->HapticsUsed && settings->HapticsOn;
  data.SFXEnabled = settings->SFXUsed && settings->SFXOn;
  data.MusicEnabled = settings->MusicUsed && settings->MusicOn;
  data.UnitsKilogram = settings->UnitsUsed && settings->UnitsKilogramOn;
}

void GameSettingsManager::SetHapticsEnabled(bool on) {
  SetSwitch(_gameSettingsDataObject->HapticsEnabled, on, OnHapticsChanged);
}

void GameSettingsManager::SetSFXEnabled(bool on) {
  SetSwitch(_gameSettingsDataObject->SFXEnabled, on, OnSFXChanged);
}

void GameSettingsManager::SetMusicEnabled(bool on) {
  SetSwitch(_gameSettingsDataObject->MusicEnabled, on, OnMusicChanged);
}

void GameSettingsManager::SetUnitsKilogram(bool on) {
  SetSwitch(_gameSettingsDataObject->UnitsKilogram, on, OnUnitsChanged);
}

// Stores before raising, so that a listener that reads the setting back sees the new value. The
// save writes the whole object, including `Initialized`, so after the first change the asset's
// starting values no longer apply to any of the switches.
void GameSettingsManager::SetSwitch(bool& stored, bool on, const Event<bool>& changed) {
  stored = on;
  changed.Raise(on);
  SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME);
}

std::string GameSettingsManager::GetUnitsText(float kilograms) const {
  return IsUnitsKilogram() ? ToFixed(kilograms, 2) + " kg" : ToFixed(ConvertKGtoLBS(kilograms), 2) + " lbs";
}

float GameSettingsManager::ConvertKGtoLBS(float kilograms) { return kilograms * kPoundsPerKilogram; }

bool GameSettingsManager::OpenTOS() const {
  return Application::OpenUrl(Config<GameSettingsScriptable>()->TOSUrl);
}

// Clears the count and starts a full period, so that frames from before a scene load do not enter
// the sample after it. `AverageFps` keeps its last value while sampling is off.
void GameSettingsManager::SetSampling(bool on) {
  _updateFps = on;
  _fpsAccumulator = 0;
  _fpsNextPeriod = GameTime::PreciseReal() + kFpsMeasurePeriodSeconds;
}

void GameSettingsManager::Frame() {
  if (!_updateFps) return;
  ++_fpsAccumulator;
  const double now = GameTime::PreciseReal();
  if (now <= _fpsNextPeriod) return;

  // Scales the count to a second: 30 frames in a half-second sample give 60. The exchange empties
  // the counter for the next sample in the same step.
  _gameSettingsDataObject->AverageFps = std::exchange(_fpsAccumulator, 0) * kFpsSamplesPerSecond;
  // Moves on from the planned end and not from `now`, so that the small overrun of each sample
  // does not add up.
  _fpsNextPeriod += kFpsMeasurePeriodSeconds;
  // After a suspension, catching up would close a one-frame sample in every frame.
  if (_fpsNextPeriod < now) _fpsNextPeriod = now + kFpsMeasurePeriodSeconds;
}

}  // namespace Pelorix
