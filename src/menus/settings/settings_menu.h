#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class LinkNotice;
class Image;
class PopupOpener;
class Text;
class Toggle;

// The settings: the switches that the game uses, the player's name and country, and the terms of service.
class SettingsMenu final : public Component {
 public:
  static void Describe(Type<SettingsMenu>& type);

  void OnClickSetName();
  void OnClickSelectCountry();

 private:
  void Enabling() override;
  void UpdateButtonStates();
  void UpdatePlayerName();
  void OnSelectCountryCompleted();

  // Each flips what is stored, whatever the switch shows.
  void OnClickHaptics();
  void OnClickSFX();
  void OnClickMusic();
  void OnClickUnits();
  void OnClickTOS();
  // Also when the browser fails after the tap.
  void ShowTermsUnopened(const std::string& url);

  // The rows, each with its switch.
  Ref<SceneObject> HapticsButton;
  Ref<Toggle> HapticsToggle;
  Ref<SceneObject> SFXButton;
  Ref<Toggle> SFXToggle;
  Ref<SceneObject> MusicButton;
  Ref<Toggle> MusicToggle;
  Ref<SceneObject> UnitButton;
  // On for kilograms.
  Ref<Toggle> UnitToggle;
  Ref<Button> TOSButton;
  // Where the address goes when no browser opens it.
  Ref<LinkNotice> _tosNotice;
  Ref<PopupOpener> _setNamePopup;
  Ref<PopupOpener> _selectCountryPopup;
  Ref<Text> _playerName;
  Ref<Image> _playerCountry;
};

}  // namespace Pelorix
