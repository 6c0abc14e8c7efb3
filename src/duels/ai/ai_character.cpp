/*
 * Runs the everyday life of a computer fisher as a loop of states. Frame() starts a routine for
 * the current state, and that routine usually ends in SetAIState(), which stops what is running
 * and lets Frame() start the next. Walks and island changes lead to FindWater, which leads on to
 * fishing, or to the market when the bag is full, and from there to another island. Chance picks
 * the state at the start.
 */
#include "duels/ai/ai_character.h"

#include "duels/ai/ai_character_spawner.h"
#include "duels/ai/ai_rod.h"
#include "duels/duel/duel_manager.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "fishing/markets/fish_market.h"
#include "fishing/rod/rod.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

constexpr float kStartUpSeconds = 1;

// Smaller than kNearEnough, so a walk that was completed also passes the check that follows it in
// FindWater().
constexpr float kStopDistance = 1;
constexpr float kNearEnough = 2;
// A fisher who covers less than this between two checks is stuck.
constexpr float kProgressDistance = 0.2f;
constexpr float kProgressCheckSeconds = 2;

constexpr float kSecondsPerSale = 0.5f;

}  // namespace

REGISTER_TYPE(AICharacter);

void AICharacter::Describe(Type<AICharacter>& type) {
  type.Field("_aiRod", &AICharacter::_aiRod)
      .Field("_raycastMask", &AICharacter::_raycastMask)
      .Field("_fishInventorySize", &AICharacter::_fishInventorySize);
}

void AICharacter::Wake() {
  _agent = Owner().Get<NavAgent>();
  _aiCharacterSpawner = Owner().GetInParents<AICharacterSpawner>();
  _animator = Owner().Child(0)->Get<Animator>();
  _nationality = GameWrapper::Instance()->GetRandomNationality(true);
  _name = GameWrapper::Instance()->GetRandomFakeName(_nationality);
  // Moves the player's count by a multiple of 10 and stops at zero: 20 stars and a draw of -4 give
  // -20, which becomes 0.
  _trophies = std::max(0, PlayerProfileManager::Instance()->GetStarCount() + 10 * Random::Range(-4, 5));
  Start(StartUp());
}

void AICharacter::Enabling() {
  ListenWhileEnabled(Rod::OnCastingLure, &AICharacter::OnCastingLure);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &AICharacter::RefreshTrophies);
}

void AICharacter::Frame() {
  if (_currentState == AIState::TutorialIdle) return;
  // The exchange sets the flag and returns its old value, so a state's routine starts once.
  // SetAIState() clears the flag to allow the next start.
  if (!std::exchange(_stateIsRunning, true)) Start(RunState());
  _animator->SetFloat("MoveSpeed", glm::length(_agent->velocity));
}

void AICharacter::SetAIState(AIState newState) {
  // Nobody walks off with a line still in the water.
  if (_currentState == AIState::Fish) PutRodUp();
  _currentState = newState;
  StopAllRoutines();
  // Has to come after the stop, which would end the countdown too. It carries on from whatever is
  // left in _coolDownTimer.
  Start(CountCoolDown());
  _stateIsRunning = false;
}

// Another change of state during the wait stops this routine as well, so the delayed change is
// then dropped.
Routine AICharacter::SetAIStateInTime(float waitTime, AIState newState) {
  co_await RealSeconds(waitTime);
  SetAIState(newState);
}

Routine AICharacter::RunState() {
  switch (_currentState) {
    case AIState::Search:
      co_return co_await SearchRandomSpot();
    case AIState::ChangeIsland:
      co_return co_await ChangeIsland();
    case AIState::FindWater:
      co_return co_await FindWater();
    case AIState::Fish:
      co_return co_await GoFishing();
    case AIState::SellFish:
      co_return co_await SellFish();
    case AIState::Stop:
      co_return co_await Stop();
    case AIState::SearchForDuel:
      co_return co_await SearchForDuel();
    case AIState::WaitForDuelStart:
      co_return WaitForDuelStart();
    case AIState::Duel:
      // A duel is fought by ordinary fishing. _isDueling stays set meanwhile, and makes
      // FindWater() disregard a full bag.
      co_return SetAIState(AIState::FindWater);
    case AIState::Null:
    case AIState::TutorialIdle:
      co_return;
  }
}

Routine AICharacter::StartUp() {
  co_await RealSeconds(kStartUpSeconds);
  // The tutorial's opponent makes its first choice in ClearTutorialOpponent() instead.
  if (_isTutorialOpponent) co_return;
  co_await Until([this] { return _currentAICategory != AICategory::Null; });
  RandomizeAISitutation();
}

void AICharacter::RandomizeAISitutation() {
  _fishInventory = Random::Range(0, _fishInventorySize + 1);
  RandomizeAIState();
}

// Each roll is made only if the one before it failed. A Fisherman thus gets FindWater in 50% of
// cases, and ChangeIsland and Search in 25% each. A Dueler first has a 25% chance to seek a duel,
// if one is possible; then FindWater gets 25% of the remaining 75%, about 19% overall.
void AICharacter::RandomizeAIState() {
  if (_currentAICategory == AICategory::Null) return;
  const bool isDueler = _currentAICategory == AICategory::Dueler;
  const float percent = isDueler ? 25 : 50;
  if (isDueler && DuelsAreOnOffer() && RollDice(percent) && !_inDuelCoolDown) {
    return SetAIState(AIState::SearchForDuel);
  }
  if (RollDice(percent)) return SetAIState(AIState::FindWater);
  SetAIState(RollDice(percent) ? AIState::ChangeIsland : AIState::Search);
}

bool AICharacter::RollDice(float probability) { return probability >= float(Random::Range(1, 101)); }

Routine AICharacter::SearchRandomSpot() {
  co_await Travel(GetRandomNavmeshLocation(Random::Range(5.0f, 50.0f)), kStopDistance);
  SetAIState(AIState::FindWater);
}

Routine AICharacter::ChangeIsland() {
  const Vec3 target = _aiCharacterSpawner->GetRandomIslandPosition(_areaMask);
  if (DistanceTo(target) > kNearEnough) co_await Travel(target, kStopDistance);
  SetAIState(AIState::FindWater);
}

Routine AICharacter::FindWater() {
  const std::optional<Vec3> shore = Navigation::ClosestEdge(Owner().Position(), _agent->areaMask);
  if (shore && DistanceTo(*shore) > kNearEnough) co_await Travel(*shore, kStopDistance);
  // Measured again because Travel() may have given up on the way. With no shore, or one still out
  // of reach, the fisher tries from another spot.
  if (!shore || DistanceTo(*shore) > kNearEnough) co_return SetAIState(AIState::Search);
  SetAIState(_isDueling || !IsBagFull() ? AIState::Fish : AIState::SellFish);
}

Routine AICharacter::SellFish() {
  co_await Travel(FishMarket::GetActiveAreaPosition(), kStopDistance);
  while (_fishInventory > 0) {
    // Each fish leaves the bag before its pause, so an interrupted sale keeps the unsold rest.
    // Five fish take 2.5 seconds.
    --_fishInventory;
    co_await RealSeconds(kSecondsPerSale);
  }
  co_await RealSeconds(Random::Range(0.5f, 2.0f));
  SetAIState(AIState::ChangeIsland);
}

// Every two seconds the position is compared with the one at the last check, and a move of less
// than 0.2 ends the walk. Nothing tells the caller which way it ended, so one that cares must
// measure the distance again.
Routine AICharacter::Travel(Vec3 target, float targetDistance) {
  _agent->SetDestination(target);
  Vec3 lastPosition = Owner().Position();
  for (float checkTimer = kProgressCheckSeconds; DistanceTo(target) > targetDistance;) {
    checkTimer -= GameTime::Delta();
    if (checkTimer <= 0) {
      if (DistanceTo(lastPosition) < kProgressDistance) co_return;
      lastPosition = Owner().Position();
      checkTimer = kProgressCheckSeconds;
    }
    co_await NextFrame();
  }
}

void AICharacter::StandStill() { _agent->SetDestination(Owner().Position()); }

float AICharacter::DistanceTo(const Vec3& point) const { return glm::distance(Owner().Position(), point); }

Vec3 AICharacter::GetRandomNavmeshLocation(float radius) const {
  const Vec3 point = Owner().Position() + Random::InsideUnitSphere() * radius;
  // When no navmesh is found within the radius, the walk heads for the world's origin.
  return Navigation::Sample(point, radius, NavAreaBit(0)).value_or(Vec3(0));
}

// Leaves the agent with no permitted area, so areas must be added afterwards before it can walk
// again.
void AICharacter::ClearNavmeshAreaMask() { _agent->areaMask = 0; }
void AICharacter::AddNavmeshAreaMask(int area) { _agent->areaMask |= NavAreaBit(area); }
void AICharacter::WarpAgent(const Vec3& position) { _agent->Warp(position); }

}  // namespace Pelorix
