/*
 * Takes a duel from the challenge to the closed result screen and announces its stages through
 * static events. HasWarnings leads to SetupDuel, which opens the lure menu; StartDuel takes the
 * chosen lures and opens the fishing. Catches of both sides pass through HandleFish into the
 * scores. LoadResults is reached from the clock or from a player who leaves, and closing the end
 * screen leads to EndDuel. The strategy picked in SetupDuel steers both what bites for the
 * opponent and what its catches count for.
 */
#include "duels/duel/duel_manager.h"

#include <map>

#include "duels/ai/ai_character.h"
#include "duels/ai/ai_rod.h"
#include "duels/duel/duel_end_screen.h"
#include "duels/duel/duel_lure_selection_menu.h"
#include "duels/duel/duel_lure_switch_menu.h"
#include "duels/duel/duel_scoreboard.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/config/lure_wrapper_scriptable.h"
#include "fishing/fish/fish.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/player/player_character.h"
#include "fishing/rod/rod.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/motion/scale_routines.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_opener.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "progression/chests/timed_chest_manager.h"

namespace Pelorix {
namespace {

constexpr int kDuelSeconds = 90;
constexpr int kTutorialDuelSeconds = 30;
constexpr int kUrgentSeconds = 10;
constexpr Color kUrgentColor = Color::Hex(0xF0504A);

constexpr int kGamesAsBeginner = 6;
// The lures' own fish may be all that the draw can yield.
constexpr int kMostFishDraws = 100;

void PlayClockCue(int secondsLeft) {
  static const std::map<int, SFX> kCues = {
      {30, SFX::UIDuelTimer30s}, {10, SFX::UIDuelTimer10s}, {9, SFX::UIDuelTimer9s}, {8, SFX::UIDuelTimer8s},
      {7, SFX::UIDuelTimer7s},   {6, SFX::UIDuelTimer6s},   {5, SFX::UIDuelTimer5s}, {4, SFX::UIDuelTimer4s},
      {3, SFX::UIDuelTimer3s},   {2, SFX::UIDuelTimer2s},   {1, SFX::UIDuelTimer1s}, {0, SFX::UIDuelTimer0s}};
  if (kCues.contains(secondsLeft)) FishingGameAudioManager::Instance()->PlaySFX(kCues.at(secondsLeft));
}

// The number of games started is checked first, so a streak makes no difference to a beginner.
// After that, a streak of 0 to 3 wins gives Easy, 4 or 5 gives Medium, and 6 or more gives Hard.
DuelDifficulty DifficultyFor(const PlayerProfileManager& profile) {
  if (profile.GamesStarted() < kGamesAsBeginner) return DuelDifficulty::Noob;
  if (profile.GetWinStreak() > 5) return DuelDifficulty::Hard;
  return profile.GetWinStreak() > 3 ? DuelDifficulty::Medium : DuelDifficulty::Easy;
}

bool IsTargetFish(const ItemConfigScriptable& lure, FishIds fishId) {
  const auto lures = FishingGameManager::Instance()->GetLureWrapperScriptable();
  const LureFishInfo* info = lures->TryGetLureFishInfo(lure.itemId);
  // A lure may list several fish, but just the first is its target. A lure with no entry or an
  // empty list has none.
  return info && !info->FishIds.empty() && info->FishIds.front() == fishId;
}

}  // namespace

REGISTER_TYPE(DuelManager);

void DuelManager::Describe(Type<DuelManager>& type) {
  type.Base<SingletonBase>()
      .Field("_duelsAreAllowed", &DuelManager::_duelsAreAllowed)
      .Field("_duelText", &DuelManager::_duelText)
      .Field("_duelTimerText", &DuelManager::_duelTimerText)
      .Field("_lureSelectionMenu", &DuelManager::_lureSelectionMenu)
      .Field("_duelLureSwitchMenu", &DuelManager::_duelLureSwitchMenu)
      .Field("_duelEndScreen", &DuelManager::_duelEndScreen)
      .Field("_duelPlayerScoreboard", &DuelManager::_duelPlayerScoreboard)
      .Field("_duelAIScoreboard", &DuelManager::_duelAIScoreboard)
      .Field("_duelAIFollower", &DuelManager::_duelAIFollower)
      .Field("_chestSlotsUsedOpener", &DuelManager::_chestSlotsUsedOpener)
      .Field("_aiDifficulties", &DuelManager::_aiDifficulties);
}

void DuelManager::Enabling() {
  ListenWhileEnabled(PlayerCharacter::OnPlayerLeftDuel, &DuelManager::OnPlayerLeftDuel);
  ListenWhileEnabled(DuelEndScreen::OnDuelEndScreenClosed, &DuelManager::EndDuel);
  ListenWhileEnabled(CatchingUI::OnCatchInfoOpened, &DuelManager::HideDuelTimer);
  ListenWhileEnabled(CatchingUI::OnCatchInfoClosed, &DuelManager::ShowDuelTimer);
  // The end key takes the catch panel away without closing it.
  ListenWhileEnabled(Rod::OnFishingEnded, [this] {
    if (_clock.IsRunning()) ShowDuelTimer();
  });
  ListenWhileEnabled(FishingManager::OnFishCatched, &DuelManager::OnFishCatched);
  ListenWhileEnabled(AIRod::OnFishCatched, &DuelManager::OnAIFishCatched);
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &DuelManager::OnDuelAccepted);
}

void DuelManager::FirstFrame() {
  SetClockVisible(false);
  _lureSelectionMenu->SetMenuActive(false);
  _duelLureSwitchMenu->SetMenuActive(false);
  _duelEndScreen->SetMenuActive(false);
}

bool DuelManager::HasWarnings(const Ref<AICharacter>& aiCharacter) {
  // The exchange is skipped while a chest slot is free, so the flag is set by the first challenge
  // that finds none. That call warns and returns true; later ones go straight to SetupDuel.
  if (TimedChestManager::Instance()->HasFreeChestSlot() || std::exchange(_chestWarningGiven, true)) {
    SetupDuel(aiCharacter);
    return false;
  }
  const Ref<Popup> warning = _chestSlotsUsedOpener->OpenPopup();
  warning->PositiveButtonAction = [warning, aiCharacter] {
    warning->Destroy();
    aiCharacter->AcceptDuel();
  };
  warning->NegativeButtonAction = [warning, aiCharacter] {
    warning->Destroy();
    aiCharacter->CallOffDuel();
  };
  return true;
}

void DuelManager::SetupDuel(const Ref<AICharacter>& aiCharacter) {
  RefreshDifficulty();
  FishingGameAudioManager::Instance()->PlaySFX(SFX::UIDuelChallengeAccepted);
  _duelAICharacter = aiCharacter;
  _duelAIFollower->SetTarget(aiCharacter->Owner());
  _lureSelectionMenu->SetMenuActive(true);
  // The previous duel's lures, scores and walk-off mark last until here, so they can still be read
  // after that duel has ended.
  _selectedDuelLures.clear();
  _playerScores = _enemyScores = {};
  _playerLeftDuel = false;
}

void DuelManager::RefreshDifficulty() {
  _currentDifficulty = DifficultyFor(*PlayerProfileManager::Instance());
  // If the difficulty has no row, the strategy of the previous duel stays in force.
  if (const AIDifficulty* row = GetDifficultySettings(_currentDifficulty)) {
    _currentAIStrategy = row->GetStrategy();
  }
}

const AIDifficulty* DuelManager::GetDifficultySettings(Difficulty difficulty) const {
  const auto row = std::ranges::find(_aiDifficulties, difficulty, &AIDifficulty::myDifficulty);
  // The pointer leads into _aiDifficulties, so it holds only as long as that vector is not
  // changed.
  return row == _aiDifficulties.end() ? nullptr : &*row;
}

void DuelManager::OnDuelAccepted() {
  // Noted now because the pick and the switch menu both equip other lures; LoadResults puts this
  // one back.
  _defaultLure = InventoryManager::Instance()->GetEquippedItem(ItemTypes::LureItem);
}

void DuelManager::StartDuel() {
  // The lures must be read before the menu is closed: closing it forgets the player's pick, and a
  // random one would take its place.
  _selectedDuelLures = _lureSelectionMenu->GetSelectedLures();
  _lureSelectionMenu->SetMenuActive(false);
  _duelLureSwitchMenu->SetMenuActive(true);
  _duelLureSwitchMenu->SetupLures();
  if (TutorialManager::Instance()->IsTutorialCompleted()) StartClock(kDuelSeconds);
  _duelActive = true;

  _duelPlayerScoreboard->SetPlayerName(PlayerProfileManager::Instance()->GetPlayerName());
  // The scoreboard loads its icons from _selectedDuelLures, which therefore has to be filled by
  // now.
  _duelPlayerScoreboard->OnDuelStart();
  _duelAIScoreboard->SetPlayerName(_duelAICharacter->Name());
  _duelAIScoreboard->OnDuelStart();
  _duelAIFollower->Owner().SetActive(true);
  _duelAICharacter->StartDuel();
  OnDuelStateChanged.Raise(true);
  OnDuelStart.Raise();
}

void DuelManager::StartTutorialDuelTimer() { StartClock(kTutorialDuelSeconds); }

void DuelManager::TutorialCompleted() { _duelLureSwitchMenu->Owner().SetActive(true); }

Routine DuelManager::StartAIDuel(Ref<AICharacter> p1, Ref<AICharacter> p2) {
  // Lasts as long as a normal duel but touches none of the manager's clock, scores or lures.
  co_await RealSeconds(kDuelSeconds);
  p1->EndDuel();
  p2->EndDuel();
}

void DuelManager::StartClock(int seconds) {
  // Two clocks at once would write to the same text, and each would call LoadResults at its end.
  _clock.Stop();
  _clock = Start(DuelTimer(seconds));
}

Routine DuelManager::DuelTimer(int duration) {
  SetClockVisible(true);
  // The last duel may have left the text in the urgent colour and stopped in the middle of a
  // pulse.
  _duelTimerText->SetColor(kWhite);
  _duelTimerText->Owner().SetLocalScale(Vec3(1));
  for (int left = duration; left > 0;) {
    // 90 seconds shows as 01:30.
    _duelTimerText->SetText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    co_await RealSeconds(1);
    // Counting down before the cue lets it sound at 0 as well. It also means that a clock of 30
    // seconds begins with 29 here and skips the cue for 30.
    PlayClockCue(--left);
    // With 11 seconds left the loop just goes on; from 10 down the colour and the pulses set in.
    if (left > kUrgentSeconds) continue;
    _duelTimerText->SetColor(kUrgentColor);
    // Each tick throws in one more pulse, which snaps the clock back and makes it beat with the seconds.
    _duelTimerText->Owner().SetLocalScale(Vec3(1));
    Start(PulseAnimation(_duelTimerText->Owner(), 1.1f, 0.9f, 0.5f));
  }
  // This has to be the last step, because LoadResults stops all routines, including this one.
  LoadResults();
}

void DuelManager::ShowDuelTimer() {
  if (_duelActive && CurrentTutorialStage() >= TutorialStepIds::Step23) SetClockVisible(true);
}

void DuelManager::HideDuelTimer() {
  if (_duelActive) SetClockVisible(false);
}

void DuelManager::SetClockVisible(bool visible) {
  _duelText->SetActive(visible);
  _duelTimerText->Owner().SetActive(visible);
}

FishIds DuelManager::LureFish(int lure) const {
  return FishingGameManager::Instance()->GetLureFish(_selectedDuelLures.at(lure)->itemId);
}

float DuelManager::GetDuelFishCatchChance() const {
  switch (_currentAIStrategy) {
    case AIStrategy::LoseOneUpdate:
      return 0.6f;
    case AIStrategy::LoseTwoUpdate:
      return 0.8f;
    case AIStrategy::WinTwoUpdate:
      return 0.9f;
    // LoseNoUpdate shares the 0.5 below with any value that has no case.
    case AIStrategy::LoseNoUpdate:
      break;
  }
  return 0.5f;
}

FishIds DuelManager::GetDuelFishForAI() const {
  // Under LoseNoUpdate the opponent goes for a target fish only until it has scored; from then on
  // it takes the draw below.
  const bool isSatisfied = _currentAIStrategy == AIStrategy::LoseNoUpdate && EnemyScore() != 0;
  // For LoseTwoUpdate, for example, a random value of 0.75 is under 0.8 and gives a target fish,
  // while 0.85 goes on to the draw.
  if (!isSatisfied && Random::Value() < GetDuelFishCatchChance()) {
    return LureFish(_currentAIStrategy == AIStrategy::LoseOneUpdate ? 0 : Random::Range(0, kDuelLureCount));
  }
  FishIds fish{};
  for (int draws = 0; draws < kMostFishDraws; ++draws) {
    fish = FishingGameManager::Instance()->GetRandomFish(false);
    if (fish != LureFish(0) && fish != LureFish(1)) break;
  }
  // If all 100 draws hit a target fish, the last of them is returned all the same, so callers
  // can't rely on getting another kind.
  return fish;
}

void DuelManager::OnFishCatched() {
  const Ref<Fish> fish = FishingManager::Instance()->GetCurrentFishScript();
  if (PlayerCharacter::isDueling && fish) HandleFish(fish->FishId(), fish->GetPointsWithSkillBonus(), true);
}

void DuelManager::OnAIFishCatched(FishIds fishId, int points) {
  if (fishId == FishIds::None || !PlayerCharacter::isDueling) return;
  const AIDifficulty* row = GetDifficultySettings(_currentDifficulty);
  // The shaper works on copies of both scores as they stand before this catch. Without a row the
  // winning margin is 0.
  const AIScoreShaper shaper{_currentAIStrategy, row ? row->winExceedScorePercentage : 0, _playerScores,
                             _enemyScores};
  for (int lure = 0; lure < Count(_selectedDuelLures); ++lure) {
    if (fishId != LureFish(lure)) continue;
    points = shaper.Shape(lure, *FishingGameManager::Instance()->GetFishConfig(fishId), points);
    // Should both lures have the same fish, a second pass would shape points that have already
    // been shaped.
    break;
  }
  HandleFish(fishId, points, false);
}

void DuelManager::HandleFish(FishIds fishId, int points, bool isPlayer) {
  auto& best = (isPlayer ? _playerScores : _enemyScores).best;
  for (int lure = 0; lure < Count(_selectedDuelLures); ++lure) {
    // With bests of 120 and 80, a catch of the second target worth 95 makes them 120 and 95, while
    // one worth 70 is ignored. The loop does not stop at a match, so a fish that is the target of
    // both lures counts for both.
    if (!IsTargetFish(*_selectedDuelLures.at(lure), fishId) || float(points) < best.at(lure)) continue;
    best.at(lure) = float(points);
    (isPlayer ? _duelPlayerScoreboard : _duelAIScoreboard)->RefreshScore(best.at(0), best.at(1));
    (isPlayer ? OnPlayerDuelScoreUpdated : OnAIDuelScoreUpdated)
        .Raise(TruncateToInt(best.at(0)), TruncateToInt(best.at(1)));
  }
}

void DuelManager::OnPlayerLeftDuel() {
  // Leaving once the results are up must not turn a decided duel into a walk-off.
  if (!_duelActive) return;
  // LoadResults and EndDuel each do this again, so a walk-off raises the false state three times
  // and a clock that runs out raises it twice.
  SetDuelInactive();
  _playerLeftDuel = true;
  _duelAICharacter->EndDuel();
  LoadResults();
}

void DuelManager::LoadResults() {
  // After a walk-off the clock is still running, and left alone it would load the results a second
  // time.
  StopAllRoutines();
  FishingGameAudioManager::Instance()->StopAllLoopingSFX();
  SetClockVisible(false);
  _duelLureSwitchMenu->SetMenuActive(false);
  PlayerCharacter::isDueling = false;
  SetDuelInactive();
  _duelPlayerScoreboard->OnDuelEnd();
  _duelAIScoreboard->OnDuelEnd();
  _duelAIFollower->Owner().SetActive(false);
  _duelEndScreen->SetMenuActive(true);
  OnDuelLoadResults.Raise();
  InventoryManager::Instance()->EquipItem(ItemTypes::LureItem, _defaultLure);
}

void DuelManager::EndDuel() {
  SetDuelInactive();
  _duelEndScreen->SetMenuActive(false);
  // The member is already null while the opponent's EndDuel runs, so DuelAICharacter() gives null
  // from there on. After a walk-off this is the opponent's second EndDuel.
  std::exchange(_duelAICharacter, nullptr)->EndDuel();
  OnDuelEnd.Raise();
}

void DuelManager::SetDuelInactive() {
  _duelActive = false;
  OnDuelStateChanged.Raise(false);
}

}  // namespace Pelorix
