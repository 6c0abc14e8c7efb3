#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "gamedata/ids/nationalities.h"

namespace Pelorix {

class AICharacterSpawner;
class AILure;
class AIRod;
class Animator;
class FishingSpot;
class NavAgent;
class PlayerCharacter;

// One of the computer's fishers, who poses as another player. Each state is one routine, begun in the frame
// after the change; a change stops every routine of the fisher, so whatever makes one must return at once.
class AICharacter : public Component, public TriggerListener {
 public:
  NESTED_ENUM(AIState, Null, Search, ChangeIsland, FindWater, Fish, SellFish, Stop, SearchForDuel,
              WaitForDuelStart, Duel, TutorialIdle);
  // Both kinds challenge a player whom they meet, but only a Dueler goes looking for one.
  NESTED_ENUM(AICategory, Null, Fisherman, Dueler);

  // The player has taken up this fisher's challenge, and the lure pick is open.
  static inline Event<Ref<AICharacter>> OnDuelAccepted;

  static void Describe(Type<AICharacter>& type);

  const std::string& Name() const { return _name; }
  Nationalities Nationality() const { return _nationality; }
  // Made up from the player's stars.
  int Trophies() const { return _trophies; }
  const Ref<NavAgent>& Agent() const { return _agent; }

  AIState GetCurrentState() const { return _currentState; }
  // Setting the same state again restarts its routine.
  void SetAIState(AIState newState);
  AICategory GetAICategory() const { return _currentAICategory; }
  // The fish that it carries to the market.
  int FishInBag() const { return _fishInventory; }
  void SetAICategory(AICategory category) { _currentAICategory = category; }

  void AcceptDuel();
  // The player thought better of an accepted duel.
  void CallOffDuel();
  void StartDuel() { SetAIState(AIState::Duel); }
  void EndDuel();
  bool GetIsDueling() const { return _isDueling; }

  // The tutorial's opponent stays hidden until its duel, and is an ordinary fisher once it is cleared.
  bool IsTutorialOpponent() const { return _isTutorialOpponent; }
  void SetAsTutorialOpponent();
  void StartTutorialDuel();
  void ClearTutorialOpponent();

  void ClearNavmeshAreaMask();
  // Both of these take the number of an area, not a set of bits.
  void AddNavmeshAreaMask(int area);
  void SetAreaMask(int highestArea) { _areaMask = highestArea; }
  void WarpAgent(const Vec3& position);

  void TriggerEntered(Collider& other) override;
  void TriggerExited(Collider& other) override;

 private:
  static bool RollDice(float probability);
  static bool DuelsAreOnOffer();

  void Wake() override;
  void Enabling() override;
  void Frame() override;

  Routine StartUp();
  void RandomizeAISitutation();
  void RandomizeAIState();
  Routine SetAIStateInTime(float waitTime, AIState newState);
  Routine RunState();

  Routine SearchRandomSpot();
  Routine ChangeIsland();
  Routine FindWater();
  Routine SellFish();
  Routine Stop();
  Routine SearchForDuel();
  void WaitForDuelStart();

  Routine GoFishing();
  bool MayFishHere() const;
  Routine TurnToWater();
  void RotateTowards(const Vec3& target);
  Routine CastUntilLanded();
  Routine WaitAndLandFish(Ref<AILure> lure);
  Ref<FishingSpot> GetCurrentFishingSpot() const;
  void PutRodUp();
  bool IsBagFull() const { return _fishInventory >= _fishInventorySize; }

  // Ends within `targetDistance` of the target, or farther away when the fisher is stuck.
  Routine Travel(Vec3 target, float targetDistance);
  void StandStill();
  float DistanceTo(const Vec3& point) const;
  Vec3 GetRandomNavmeshLocation(float radius) const;

  void MeetPlayer(const Ref<PlayerCharacter>& player);
  void PartFromPlayer();
  void SetMatchmakingCanvasActive(bool value);
  void ReleasePlayer();
  void TakeRefusal();
  void MoveOn();
  // The countdown begins with the next change of state.
  void SetCoolDownTimer();
  Routine CountCoolDown();
  void OnCastingLure();
  void RefreshTrophies();

  std::string _name;
  Nationalities _nationality{};
  int _trophies = 0;
  Ref<NavAgent> _agent;
  Ref<Animator> _animator;
  Ref<AIRod> _aiRod;
  Ref<AICharacterSpawner> _aiCharacterSpawner;
  // What the ray that looks for forbidden ground can hit.
  LayerMask _raycastMask;

  AICategory _currentAICategory = AICategory::Null;
  AIState _currentState = AIState::Null;
  bool _stateIsRunning = false;
  // The fish in the bag; only their number matters.
  int _fishInventory = 0;
  int _fishInventorySize = 5;
  int _areaMask = 0;
  std::vector<Ref<Collider>> _nearByAIs;

  bool _playerIsInRange = false;
  bool _matchmakingCanvasActive = false;
  bool _isDueling = false;
  bool _inDuelCoolDown = false;
  float _coolDownTimer = 0;
  bool _isTutorialOpponent = false;
};

}  // namespace Pelorix
