/*
 * Runs the end of a duel, from the result to the claimed reward. When DuelManager reports the
 * results, the screen records the match, fills both columns, sends the analytics and starts
 * SetupReward, which grants the reward before its visuals load and then frees the claim button. A
 * click hands over to the RewardPopup on the same object, and its closing event leads to
 * OnDuelEndScreenClosed. The reward config and the claiming flag carry the state between these
 * steps.
 */
#include "duels/duel/duel_end_screen.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_lure_icon.h"
#include "duels/duel/duel_manager.h"
#include "duels/screens/reward_popup.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "progression/league/league_manager.h"
#include "services/analytics/match_result_object.h"

namespace Pelorix {
namespace {

constexpr const char* kFrom = "Duel";
constexpr const char* kFromId = "DuelEnd";

// Leagues 0 to 2 share the first reward, 3 to 5 the second, and 6 upwards the third.
constexpr int kLeaguesPerBand = 3;
constexpr std::array kWinRewards = {RewardIds::MatchReward1, RewardIds::MatchReward2,
                                    RewardIds::MatchReward3};
constexpr std::array kLossRewards = {RewardIds::MatchLoseReward1, RewardIds::MatchLoseReward2,
                                     RewardIds::MatchLoseReward3};

// Moves on only from the exact step expected, so a duel at another stage leaves the tutorial where
// it is.
void AdvanceTutorial(TutorialStepIds from, TutorialStepIds to) {
  if (CurrentTutorialStage() == from) TutorialManager::Instance()->SetTutorialStage(to);
}

}  // namespace

void DuelResultSide::Describe(Type<DuelResultSide>& type) {
  type.Field("name", &DuelResultSide::name)
      .Field("trophies", &DuelResultSide::trophies)
      .Field("targetFish1", &DuelResultSide::targetFish1)
      .Field("targetFish2", &DuelResultSide::targetFish2)
      .Field("targetFish1Points", &DuelResultSide::targetFish1Points)
      .Field("targetFish2Points", &DuelResultSide::targetFish2Points)
      .Field("totalPoints", &DuelResultSide::totalPoints);
}

// The indices 0 and 1 match those of the best scores in ShowResult, so each icon stands with its
// own points.
void DuelResultSide::ShowTargetFish() const {
  ShowDuelLureIcon(targetFish1, 0);
  ShowDuelLureIcon(targetFish2, 1);
}

void DuelResultSide::ShowResult(const std::string& sideName, int trophyCount,
                                const DuelScores& scores) const {
  name->SetText(sideName);
  trophies->SetText(ToText(trophyCount));
  targetFish1Points->SetText(ToText(scores.best.at(0)));
  targetFish2Points->SetText(ToText(scores.best.at(1)));
  totalPoints->SetText(ToText(scores.Total()));
}

REGISTER_TYPE(DuelEndScreen);

void DuelEndScreen::Describe(Type<DuelEndScreen>& type) {
  type.Field("_menuHolder", &DuelEndScreen::_menuHolder)
      .Field("_splashBackground", &DuelEndScreen::_splashBackground)
      .Field("_rayBackground", &DuelEndScreen::_rayBackground)
      .Field("_ribbonImage", &DuelEndScreen::_ribbonImage)
      .Field("_winningRibbon", &DuelEndScreen::_winningRibbon)
      .Field("_losingRibbon", &DuelEndScreen::_losingRibbon)
      .Field("_ribbonText", &DuelEndScreen::_ribbonText)
      .Field("_p1", &DuelEndScreen::_p1)
      .Field("_p2", &DuelEndScreen::_p2)
      .Field("_claimButton", &DuelEndScreen::_claimButton)
      .Action("OnClickClaim", &DuelEndScreen::OnClickClaim);
}

// Until the tutorial is completed, the reward is the same for a win and a loss. After that the
// league picks the band: league 4 gives 4 / 3 = 1, the second entry. The clamp keeps leagues
// beyond the last band, or below zero, inside the array.
RewardIds DuelEndScreen::DuelRewardBands(bool tutorialCompleted, bool playerWon, int league) {
  if (!tutorialCompleted) return RewardIds::RiggedTutorialMatchReward1;
  const auto& bands = playerWon ? kWinRewards : kLossRewards;
  return bands.at(Clamp(league / kLeaguesPerBand, 0, Count(bands) - 1));
}

void DuelEndScreen::Wake() { _rewardPopup = Owner().Get<RewardPopup>(); }

// The screen hears of a duel only while it is enabled. A result that arrives while it is disabled
// is neither recorded nor rewarded.
void DuelEndScreen::Enabling() {
  ListenWhileEnabled(DuelManager::OnDuelStart, &DuelEndScreen::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &DuelEndScreen::OnDuelLoadResults);
  ListenWhileEnabled(RewardPopup::OnRewardsClosed, &DuelEndScreen::OnRewardsClosed);
}

// Both columns get the same two target fish, already at the start of the duel; the points follow
// with the results.
void DuelEndScreen::OnDuelStart() {
  _p1.ShowTargetFish();
  _p2.ShowTargetFish();
}

void DuelEndScreen::OnDuelLoadResults() {
  AdvanceTutorial(TutorialStepIds::Step23, TutorialStepIds::Step24);
  const Ref<DuelManager> duel = DuelManager::Instance();
  const bool won = duel->IsPlayerWinner();
  FishingGameAudioManager::Instance()->PlaySFX(won ? SFX::UIDuelWinFanfare : SFX::UIDuelLoseFanfare);
  const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
  profile->AddMatchResult(won);
  // Must come before SendAnalytics, which reports this count as the match number.
  profile->IncreaseGamesStarted();

  SetResultImage(won);
  // The star count here is the one from before the reward; SetupReward writes the new one over it.
  _p1.ShowResult(profile->GetPlayerName(), profile->GetStarCount(), duel->PlayerScores());
  _p2.ShowResult(duel->DuelAICharacter()->Name(), duel->DuelAICharacter()->Trophies(), duel->EnemyScores());
  SendAnalytics();
  // Not awaited: this handler does not wait for the reward visuals to load.
  SetupReward(won);
}

void DuelEndScreen::SetResultImage(bool playerWon) {
  _splashBackground->SetActive(playerWon);
  _rayBackground->SetActive(playerWon);
  _ribbonImage->SetSprite(playerWon ? _winningRibbon : _losingRibbon);
  _ribbonText->SetText(Localize(playerWon ? "loc_resultwin" : "loc_resultlose"));
}

void DuelEndScreen::SendAnalytics() {
  const Ref<DuelManager> duel = DuelManager::Instance();
  std::vector<std::string> lureNames;
  for (const auto& lure : duel->GetSelectedDuelLures()) {
    lureNames.push_back(GameWrapper::Instance()->GetItemName(lure->itemId));
  }
  // The fields are static and outlive a match, so they are cleared before being filled; otherwise
  // a value not set below would carry over from the last duel.
  MatchResultObject::Reset();
  MatchResultObject::MatchId = PlayerProfileManager::Instance()->GamesStarted();
  // Fractions are cut off, not rounded: 12.9 is sent as 12.
  MatchResultObject::P1Score = TruncateToInt(duel->PlayerScore());
  MatchResultObject::P2Score = TruncateToInt(duel->EnemyScore());
  MatchResultObject::P1Won = duel->IsPlayerWinner() ? 1 : 0;
  MatchResultObject::P1Items = Join(lureNames, ", ");
  MatchResultObject::P1PowersUsed = Join(FishingManager::Instance()->GetPowersUsed(), ",");
  MatchResultObject::SendEvent("Game", "Duel");
}

Task<> DuelEndScreen::SetupReward(bool playerWon) {
  const Ref<LeagueManager> league = LeagueManager::Instance();
  const RewardIds id = DuelRewardBands(TutorialManager::Instance()->IsTutorialCompleted(), playerWon,
                                       league->GetPlayerLeague());
  // The member is kept for OnClickClaim. The local copy holds the config for this task even if
  // Disabling clears the member while the visuals load.
  const auto reward = _reward = GameWrapper::Instance()->GetRewardConfig(id);
  if (reward) {
    RewardPopup::ShowingRewards = true;
    CurrencyManager::Instance()->DequeueAllVisuals();
    const auto packs = InventoryManager::Instance()->GiveRewards(reward, kFrom, kFromId);
    // In the frame of the grant, so that the reward and its stars reach the disk together.
    league->UpdatePlayerScore(std::max(0, league->GetPlayerScore() + reward->stars), kFrom, kFromId);
    _p1.trophies->SetText(ToText(PlayerProfileManager::Instance()->GetStarCount()));
    co_await _rewardPopup->LoadRewards(reward, packs);
  } else {
    Log::Error("The duel ends without its reward {}", id);
  }
  // Reached without a reward too, so that the player can still close the screen. The check is
  // needed because the button may be gone by the time loading ends.
  if (_claimButton) _claimButton->SetInteractable(true);
}

void DuelEndScreen::OnClickClaim() {
  // Further clicks are dropped until OnRewardsClosed clears the flag. It has to be set before the
  // direct call below, since OnRewardsClosed does nothing without it.
  if (std::exchange(_claimingReward, true)) return;
  AdvanceTutorial(TutorialStepIds::Step24, TutorialStepIds::Step25);
  _claimButton->SetInteractable(false);
  // With no reward there is no popup to wait for, so the duel is closed at once.
  if (!_reward) return OnRewardsClosed();
  _rewardPopup->OnClickClaimDoNotDestroy();
}

void DuelEndScreen::OnRewardsClosed() {
  // The popup's event is static and can be raised when this screen has nothing to claim; the flag
  // filters that out. Clearing it here also means that one claim ends the duel only once.
  if (!std::exchange(_claimingReward, false)) return;
  _rewardPopup->DestroyVisualRewardItems();
  OnDuelEndScreenClosed.Raise();
}

}  // namespace Pelorix
