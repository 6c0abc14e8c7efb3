#pragma once

#include <string>

#include "engine/core/shared.h"
#include "framework/bootstrap/generic_manager.h"

namespace Pelorix {

struct GameSettingsDataObject {
  static void Describe(Type<GameSettingsDataObject>& type);

  bool Initialized = false;
  bool HapticsEnabled = true;
  bool SFXEnabled = true;
  bool MusicEnabled = true;
  bool UnitsKilogram = true;
  int AverageFps = 0;
};

// The player's four switches. It also samples the frame rate while no scene is loading.
class GameSettingsManager : public GenericManager<GameSettingsManager> {
 public:
  static constexpr const char* TESSEL_SAVE_FILE_NAME = "TesselMetaGameSettingsDataObject";

  // Raised by every call of the setter, changed or not.
  static inline Event<bool> OnHapticsChanged;
  static inline Event<bool> OnSFXChanged;
  static inline Event<bool> OnMusicChanged;
  static inline Event<bool> OnUnitsChanged;

  bool HapticsUsed() const { return _hapticsUsed; }
  bool IsHapticsEnabled() const { return _hapticsUsed && _gameSettingsDataObject->HapticsEnabled; }
  bool IsSFXEnabled() const { return _gameSettingsDataObject->SFXEnabled; }
  bool IsMusicEnabled() const { return _gameSettingsDataObject->MusicEnabled; }
  bool IsUnitsKilogram() const { return _gameSettingsDataObject->UnitsKilogram; }
  void SetHapticsEnabled(bool on);
  void SetSFXEnabled(bool on);
  void SetMusicEnabled(bool on);
  void SetUnitsKilogram(bool on);

  // "1.50 kg" or "3.31 lbs"
  std::string GetUnitsText(float kilograms) const;
  static float ConvertKGtoLBS(float kilograms);

  int GetAverageFps() const { return _gameSettingsDataObject->AverageFps; }
  // False when no browser can take the address; Application::OnUrlFailed tells of one that fails later.
  bool OpenTOS() const;

 private:
  Routine InitializeManager() override;
  void Frame() override;

  void InitSettings();
  void SetSwitch(bool& stored, bool on, const Event<bool>& changed);
  void SetSampling(bool on);

  Shared<GameSettingsDataObject> _gameSettingsDataObject;
  bool _hapticsUsed = false;
  bool _updateFps = false;
  int _fpsAccumulator = 0;
  // The real time at which the running sample ends.
  double _fpsNextPeriod = 0;
};

}  // namespace Pelorix
