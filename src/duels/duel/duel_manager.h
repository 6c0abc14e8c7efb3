#pragma once

#include <vector>

#include "duels/ai/ai_difficulty.h"
#include "duels/duel/duel_scores.h"
#include "engine/core/shared.h"
#include "fishing/config/fish_ids.h"
#include "framework/bootstrap/generic_singleton.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class AICharacter;
class DuelEndScreen;
class DuelLureSelectionMenu;
class DuelLureSwitchMenu;
class DuelScoreboard;
class ItemConfigScriptable;
class PopupOpener;
class Text;
class UIFollower;

// Runs a duel against one of the computer's fishers: the lure pick, the clock, the scores, and the result
// screen until its reward is claimed.
class DuelManager : public GenericSingleton<DuelManager> {
 public:
  using Difficulty = DuelDifficulty;
  using Lures = std::vector<Shared<ItemConfigScriptable>>;

  // Both lures are chosen, and the fishing begins.
  static inline Event<> OnDuelStart;
  // False comes two or three times for each duel.
  static inline Event<bool> OnDuelStateChanged;
  // The clock has run out or the player has walked off.
  static inline Event<> OnDuelLoadResults;
  // The result screen has closed.
  static inline Event<> OnDuelEnd;
  // The side's best points for the two target fish; also after a catch that only equals one of them.
  static inline Event<int, int> OnPlayerDuelScoreUpdated;
  static inline Event<int, int> OnAIDuelScoreUpdated;

  static void Describe(Type<DuelManager>& type);

  // False in a scene without a duel manager too.
  static bool IsDuelActive() { return InstanceExists() && Instance()->_duelActive; }
  bool GetDuelsAllowed() const { return _duelsAreAllowed; }

  // Opens the lure pick, unless it first has to warn that a chest won now would find no slot. It warns once.
  bool HasWarnings(const Ref<AICharacter>& aiCharacter);
  void StartDuel();
  // The tutorial's duel has no clock until this.
  void StartTutorialDuelTimer();
  void TutorialCompleted();
  // Two fishers play out a duel of their own, with no scores.
  Routine StartAIDuel(Ref<AICharacter> p1, Ref<AICharacter> p2);

  const Ref<AICharacter>& DuelAICharacter() const { return _duelAICharacter; }
  // The player's choice first. Empty during the pick, and kept after the duel.
  const Lures& GetSelectedDuelLures() const { return _selectedDuelLures; }
  const DuelScores& PlayerScores() const { return _playerScores; }
  const DuelScores& EnemyScores() const { return _enemyScores; }
  float PlayerScore() const { return _playerScores.Total(); }
  float EnemyScore() const { return _enemyScores.Total(); }
  // A tie is the player's.
  bool IsPlayerWinner() const { return !_playerLeftDuel && PlayerScore() >= EnemyScore(); }

  // What bites for the opponent.
  FishIds GetDuelFishForAI() const;
  // How often that is a target fish.
  float GetDuelFishCatchChance() const;

 private:
  void Enabling() override;
  void FirstFrame() override;

  void SetupDuel(const Ref<AICharacter>& aiCharacter);
  void RefreshDifficulty();
  // Null without a row.
  const AIDifficulty* GetDifficultySettings(Difficulty difficulty) const;
  void OnDuelAccepted();

  void StartClock(int seconds);
  Routine DuelTimer(int duration);
  void ShowDuelTimer();
  void HideDuelTimer();
  void SetClockVisible(bool visible);

  FishIds LureFish(int lure) const;
  void OnFishCatched();
  void OnAIFishCatched(FishIds fishId, int points);
  void HandleFish(FishIds fishId, int points, bool isPlayer);

  void OnPlayerLeftDuel();
  void LoadResults();
  void EndDuel();
  void SetDuelInactive();

  bool _duelsAreAllowed = true;
  // The caption and plate of the clock.
  Ref<SceneObject> _duelText;
  Ref<Text> _duelTimerText;
  Ref<DuelLureSelectionMenu> _lureSelectionMenu;
  Ref<DuelLureSwitchMenu> _duelLureSwitchMenu;
  Ref<DuelEndScreen> _duelEndScreen;
  Ref<DuelScoreboard> _duelPlayerScoreboard;
  Ref<DuelScoreboard> _duelAIScoreboard;
  Ref<UIFollower> _duelAIFollower;
  Ref<PopupOpener> _chestSlotsUsedOpener;
  std::vector<AIDifficulty> _aiDifficulties;

  Difficulty _currentDifficulty{};
  AIStrategy _currentAIStrategy{};
  Lures _selectedDuelLures;
  DuelScores _playerScores;
  DuelScores _enemyScores;
  RoutineHandle _clock;
  bool _playerLeftDuel = false;
  bool _duelActive = false;
  bool _chestWarningGiven = false;
  // What the player was fishing with before the duel.
  ItemIds _defaultLure{};
  Ref<AICharacter> _duelAICharacter;
};

}  // namespace Pelorix
