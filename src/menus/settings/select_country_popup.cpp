/*
 * Fills a grid with one button per known country and stores the nationality of the one tapped. All
 * buttons report through one static event, and the handler then marks the match and unmarks the
 * rest.
 */
#include "menus/settings/select_country_popup.h"

#include "engine/engine.h"
#include "framework/popups/popup.h"
#include "gamedata/presentation/flag_wrapper_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/settings/flag_button.h"

namespace Pelorix {

REGISTER_TYPE(SelectCountryPopup);

void SelectCountryPopup::Describe(Type<SelectCountryPopup>& type) {
  type.Field("FlagButtonPrefab", &SelectCountryPopup::FlagButtonPrefab)
      .Field("Grid", &SelectCountryPopup::Grid)
      .Action("OnCloseClicked", &SelectCountryPopup::OnCloseClicked);
}

void SelectCountryPopup::Wake() {
  const auto countries = Config<FlagWrapperScriptable>();
  // Without the config the list stays empty, and OnFlagButtonClicked then ignores taps.
  if (!countries) return;
  const Nationalities current = PlayerProfileManager::Instance()->GetPlayerNationality();
  for (const FlagWrapperItem& flag : countries->flags) {
    if (flag.nationality == Nationalities::UNKNOWN) continue;
    const auto button = Instantiate(FlagButtonPrefab, Grid)->Get<FlagButton>();
    button->Setup(flag, flag.nationality == current);
    _flagButtons.push_back(button);
  }
}

void SelectCountryPopup::Enabling() {
  ListenWhileEnabled(FlagButton::OnFlagClicked, &SelectCountryPopup::OnFlagButtonClicked);
}

void SelectCountryPopup::OnFlagButtonClicked(const Ref<FlagButton>& pressed) {
  if (_flagButtons.empty()) return;
  PlayerProfileManager::Instance()->SetPlayerNationality(pressed->Nationality);
  // Goes through all buttons, so the former choice loses its mark without being remembered.
  for (const auto& button : _flagButtons) button->SetSelected(button->Nationality == pressed->Nationality);
}

void SelectCountryPopup::OnCloseClicked() {
  // Raised on closing, not on each tap; SettingsMenu redraws its flag on it.
  OnSelectCountryCompleted.Raise();
  if (const auto popup = Owner().Get<Popup>()) popup->Destroy();
}

}  // namespace Pelorix
