/*
 * Binds the settings switches, the player's name and flag, and the terms link to the stored
 * settings and profile. On enabling, it first copies the stored state to the widgets and then
 * listens for changes. A switch handler writes to the settings manager, while name and country are
 * edited in popups whose results come back as events.
 */
#include "menus/settings/settings_menu.h"

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/widgets/link_notice.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/settings/game_settings_manager.h"
#include "gamedata/settings/game_settings_scriptable.h"
#include "menus/settings/select_country_popup.h"

namespace Pelorix {

namespace {

// Dereferenced unchecked, so the manager must exist before this is called.
GameSettingsManager& Settings() { return *GameSettingsManager::Instance(); }

}  // namespace

REGISTER_TYPE(SettingsMenu);

void SettingsMenu::Describe(Type<SettingsMenu>& type) {
  type.Field("HapticsButton", &SettingsMenu::HapticsButton)
      .Field("HapticsToggle", &SettingsMenu::HapticsToggle)
      .Field("SFXButton", &SettingsMenu::SFXButton)
      .Field("SFXToggle", &SettingsMenu::SFXToggle)
      .Field("MusicButton", &SettingsMenu::MusicButton)
      .Field("MusicToggle", &SettingsMenu::MusicToggle)
      .Field("UnitButton", &SettingsMenu::UnitButton)
      .Field("UnitToggle", &SettingsMenu::UnitToggle)
      .Field("TOSButton", &SettingsMenu::TOSButton)
      .Optional("_tosNotice", &SettingsMenu::_tosNotice)
      .Field("_setNamePopup", &SettingsMenu::_setNamePopup)
      .Field("_selectCountryPopup", &SettingsMenu::_selectCountryPopup)
      .Optional("_playerName", &SettingsMenu::_playerName)
      .Field("_playerCountry", &SettingsMenu::_playerCountry)
      .Action("OnClickSetName", &SettingsMenu::OnClickSetName)
      .Action("OnClickSelectCountry", &SettingsMenu::OnClickSelectCountry);
}

void SettingsMenu::Enabling() {
  // Leaving here also skips the listeners, so the menu stays unbound until it is enabled again.
  if (!GameWrapper::IsInitialized()) return;
  // Before anything listens to the switches.
  UpdateButtonStates();
  ListenWhileEnabled(TOSButton->OnClick, &SettingsMenu::OnClickTOS);
  ListenWhileEnabled(Application::OnUrlFailed, &SettingsMenu::ShowTermsUnopened);
  // The handlers flip the stored value and ignore the switch's. If code set a switch while they
  // listened and that raised the event, a stored "on" would become "off".
  ListenWhileEnabled(HapticsToggle->OnValueChanged, &SettingsMenu::OnClickHaptics);
  ListenWhileEnabled(SFXToggle->OnValueChanged, &SettingsMenu::OnClickSFX);
  ListenWhileEnabled(MusicToggle->OnValueChanged, &SettingsMenu::OnClickMusic);
  ListenWhileEnabled(UnitToggle->OnValueChanged, &SettingsMenu::OnClickUnits);

  UpdatePlayerName();
  // Called directly to draw the flag once; later calls come from the event below.
  OnSelectCountryCompleted();
  ListenWhileEnabled(PlayerProfileManager::OnPlayerNameChanged, &SettingsMenu::UpdatePlayerName);
  ListenWhileEnabled(SelectCountryPopup::OnSelectCountryCompleted, &SettingsMenu::OnSelectCountryCompleted);
}

void SettingsMenu::UpdateButtonStates() {
  const auto show = [](SceneObject& row, Toggle& toggle, bool used, bool on) {
    // A setting the game does not use has its row hidden and its switch left untouched.
    row.SetActive(used);
    if (used) toggle.SetOn(on);
  };
  const auto offered = Config<GameSettingsScriptable>();
  show(*SFXButton, *SFXToggle, offered->SFXUsed, Settings().IsSFXEnabled());
  show(*MusicButton, *MusicToggle, offered->MusicUsed, Settings().IsMusicEnabled());
  show(*HapticsButton, *HapticsToggle, offered->HapticsUsed, Settings().IsHapticsEnabled());
  show(*UnitButton, *UnitToggle, offered->UnitsUsed, Settings().IsUnitsKilogram());
}

void SettingsMenu::UpdatePlayerName() {
  // The label is optional, so it may be absent.
  if (_playerName) _playerName->SetText(PlayerProfileManager::Instance()->GetPlayerName());
}

void SettingsMenu::OnSelectCountryCompleted() {
  // The event carries no country, so it is read from the profile, where the popup stored it on the
  // tap.
  const Nationalities nationality = PlayerProfileManager::Instance()->GetPlayerNationality();
  ShowIcon(_playerCountry, GameWrapper::Instance()->GetFlagIconAsync(nationality));
}

void SettingsMenu::OnClickHaptics() { Settings().SetHapticsEnabled(!Settings().IsHapticsEnabled()); }
void SettingsMenu::OnClickSFX() { Settings().SetSFXEnabled(!Settings().IsSFXEnabled()); }
void SettingsMenu::OnClickMusic() { Settings().SetMusicEnabled(!Settings().IsMusicEnabled()); }
void SettingsMenu::OnClickUnits() { Settings().SetUnitsKilogram(!Settings().IsUnitsKilogram()); }
void SettingsMenu::OnClickTOS() {
  // A refusal known at once is shown here; a later one arrives through OnUrlFailed. Both pass the
  // address, so one method serves them.
  if (!Settings().OpenTOS()) ShowTermsUnopened(Config<GameSettingsScriptable>()->TOSUrl);
}
void SettingsMenu::ShowTermsUnopened(const std::string& url) {
  // OnUrlFailed is not tied to this menu, so a failure of any other address is ignored.
  if (_tosNotice && url == Config<GameSettingsScriptable>()->TOSUrl) _tosNotice->ShowUnopened(url);
}
void SettingsMenu::OnClickSetName() { _setNamePopup->OpenPopup(); }
void SettingsMenu::OnClickSelectCountry() { _selectCountryPopup->OpenPopup(); }

}  // namespace Pelorix
