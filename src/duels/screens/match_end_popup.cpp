/*
 * Fills in the popup that shows a match's result. The score text and the one-player outcome come
 * from Setup's arguments; the names, the opponent's flag and the two-player outcome are read from
 * MatchData, which must be filled by then.
 */
#include "duels/screens/match_end_popup.h"

#include "duels/playsequence/match_data.h"
#include "duels/playsequence/play_mode_switch.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/ads/rewarded_ad_button.h"
#include "menus/hub/menu_handler.h"

namespace Pelorix {

REGISTER_TYPE(MatchEndPopup);

void MatchEndPopup::Describe(Type<MatchEndPopup>& type) {
  type.Field("Score", &MatchEndPopup::Score)
      .Field("_flagPlayer", &MatchEndPopup::_flagPlayer)
      .Field("_flagOpponent", &MatchEndPopup::_flagOpponent)
      .Field("_nameTextPlayer", &MatchEndPopup::_nameTextPlayer)
      .Field("_nameTextOpponent", &MatchEndPopup::_nameTextOpponent)
      .Field("_victory", &MatchEndPopup::_victory)
      .Field("_defeat", &MatchEndPopup::_defeat)
      .Field("_forfeit", &MatchEndPopup::_forfeit)
      .Optional("_dailyQuestClaimButton", &MatchEndPopup::_dailyQuestClaimButton)
      .Optional("_adButtonRewardsX2", &MatchEndPopup::_adButtonRewardsX2)
      .Action("OnClickQuests", &MatchEndPopup::OnClickQuests);
}

void MatchEndPopup::Setup(const std::string& score, bool playerWon, bool forfeit) {
  SetNationalities();
  _nameTextPlayer->SetText(MatchData::playerName);
  _nameTextOpponent->SetText(MatchData::opponentName);
  Score->SetText(score);
  if (PlayModeSwitch::selectedPlayModeIs1P) {
    // A forfeit hides both victory and defeat, so exactly one of the three parts shows: a match
    // that is won and forfeited shows just the forfeit.
    _victory->SetActive(playerWon && !forfeit);
    _defeat->SetActive(!playerWon && !forfeit);
    _forfeit->SetActive(forfeit);
  } else {
    // The points alone decide here: 5 to 4 shows victory and 4 to 5 defeat. The forfeit part is
    // left as the layout has it.
    _victory->SetActive(MatchData::playerScore >= MatchData::opponentScore);
    _defeat->SetActive(MatchData::playerScore < MatchData::opponentScore);
  }
  if (_adButtonRewardsX2) _adButtonRewardsX2->Owner().SetActive(false);
}

void MatchEndPopup::SetNationalities() const {
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  ShowIcon(_flagPlayer, registry->GetFlagIconAsync(PlayerProfileManager::Instance()->GetPlayerNationality()));
  ShowIcon(_flagOpponent, registry->GetFlagIconAsync(MatchData::opponentNationality));
}

// Reached through the action that Describe registers under this name.
void MatchEndPopup::OnClickQuests() { MenuHandler::GoToMenu(MenuIds::DailyQuests); }

void MatchEndPopup::AddButtonBehavior(std::function<void()> onClick) {
  if (!_dailyQuestClaimButton) return;
  Listen(_dailyQuestClaimButton->OnClick, std::move(onClick));
  // Clears the whole event, this listener and those added elsewhere included, so a second press
  // finds nothing to run.
  Listen(_dailyQuestClaimButton->OnClick, [this] { _dailyQuestClaimButton->OnClick.Clear(); });
}

}  // namespace Pelorix
