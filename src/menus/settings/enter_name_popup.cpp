/*
 * Runs the popup in which the player types a name. The first frame shows the current name as the
 * placeholder. Confirming stores an allowed name and closes, closes without storing when the field
 * is empty, and otherwise shows an error for a while and stays open.
 */
#include "menus/settings/enter_name_popup.h"

#include "engine/engine.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {

namespace {

// In lower case.
constexpr std::string_view DisallowedNameWord = "hitler";
constexpr float kErrorSeconds = 2;

}  // namespace

REGISTER_TYPE(EnterNamePopup);

void EnterNamePopup::Describe(Type<EnterNamePopup>& type) {
  type.Field("_input", &EnterNamePopup::_input)
      .Field("_placeholderText", &EnterNamePopup::_placeholderText)
      .Field("_errorColor", &EnterNamePopup::_errorColor)
      .Action("OnClickConfirmName", &EnterNamePopup::OnClickConfirmName)
      .Action("OnClickSkip", &EnterNamePopup::OnClickSkip);
}

// Finds the word anywhere in the name. Only the name's letters are lowered, so the word itself
// must stay in lower case. An empty name is refused too.
bool EnterNamePopup::IsNameAllowed(const std::string& name) {
  // Taken as unsigned because std::tolower is undefined for negative values, which bytes outside
  // ASCII can give.
  const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
  return !name.empty() && std::ranges::search(name, DisallowedNameWord, {}, lower).empty();
}

void EnterNamePopup::FirstFrame() {
  // Kept before ShowError can change the colour.
  _defaultColor = _placeholderText->GetColor();
  _placeholderText->SetText(PlayerProfileManager::Instance()->GetPlayerName());
}

void EnterNamePopup::OnClickConfirmName() {
  const std::string name = _input->GetText();
  if (IsNameAllowed(name)) {
    PlayerProfileManager::Instance()->SetPlayerName(name, false);
  } else if (!name.empty()) {
    Start(ShowError());
    return;
  }
  OnClickSkip();
}

void EnterNamePopup::OnClickSkip() { Owner().Get<Popup>()->Destroy(); }

Routine EnterNamePopup::ShowError() {
  // The placeholder shows only while the field is empty.
  _input->SetText("");
  _placeholderText->SetText(Localize("loc_invalidname"));
  _placeholderText->SetColor(_errorColor);
  co_await RealSeconds(kErrorSeconds);
  _placeholderText->SetColor(_defaultColor);
}

}  // namespace Pelorix
