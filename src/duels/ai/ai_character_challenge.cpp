// A fisher and the player: the challenge, the duel and the rest after it.
#include "duels/ai/ai_character.h"
#include "duels/duel/duel_lure_selection_menu.h"
#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "fishing/hud/fishing_overlays.h"
#include "fishing/player/player_character.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_manager.h"

namespace Pelorix {
namespace {

// A Dueler has found the player within the first distance, and then keeps to the second.
constexpr float kFoundDistance = 5;
constexpr float kFollowDistance = 2;
const Vec3 kTutorialOpponentOffset(2, 0, 0);

// Like PlayerPosition(), this needs the player's transform to exist; ClearTutorialOpponent() tests
// for it beforehand.
Ref<PlayerCharacter> Player() { return PlayerCharacter::GetPlayerTransform()->Get<PlayerCharacter>(); }
Vec3 PlayerPosition() { return PlayerCharacter::GetPlayerTransform()->Position(); }
bool IsFisher(const Collider& collider) { return collider.Owner().Tag() == "Character"; }

}  // namespace

bool AICharacter::DuelsAreOnOffer() {
  return TutorialManager::Instance()->IsTutorialCompleted() && DuelLureSelectionMenu::HasEnoughLures();
}

void AICharacter::TriggerEntered(Collider& other) {
  if (_isTutorialOpponent) return;
  if (IsFisher(other)) {
    // Erasing first keeps a collider that enters twice from being listed twice.
    std::erase(_nearByAIs, Ref<Collider>(&other));
    _nearByAIs.emplace_back(&other);
  }
  if (!PlayerCharacter::IsPlayer(other)) return;
  // Noted even when the fisher is too busy for a challenge, because TakeRefusal() later asks
  // whether the player is still near.
  _playerIsInRange = true;
  const bool busy = _currentState == AIState::Fish || _inDuelCoolDown || _isDueling;
  if (busy || PlayerCharacter::isDueling || !DuelManager::Instance()->GetDuelsAllowed()) return;
  MeetPlayer(other.Owner().Get<PlayerCharacter>());
}

void AICharacter::MeetPlayer(const Ref<PlayerCharacter>& player) {
  const bool isDueler = _currentAICategory == AICategory::Dueler;
  // The player can be claimed by one fisher at a time. When no challenge is possible, a Dueler
  // leaves for another island, while a Fisherman carries on as before.
  if (DuelsAreOnOffer() && !player->GetDuelPartner() && !PlayerCharacter::isFishing) {
    player->SetDuelPartner(this);
    SetMatchmakingCanvasActive(true);
    SetAIState(isDueler ? AIState::SearchForDuel : AIState::Stop);
  } else if (isDueler) {
    SetAIState(AIState::ChangeIsland);
  }
}

void AICharacter::TriggerExited(Collider& other) {
  if (_isTutorialOpponent) return;
  if (IsFisher(other)) std::erase(_nearByAIs, Ref<Collider>(&other));
  if (!PlayerCharacter::IsPlayer(other)) return;
  _playerIsInRange = false;
  if (Player()->GetDuelPartner().Get() != this) return;
  // A duel outlasts the contact, and so does a Dueler's pursuit, which releases the player itself
  // when it ends.
  if (!_isDueling && _currentState != AIState::SearchForDuel) PartFromPlayer();
}

void AICharacter::PartFromPlayer() {
  if (_currentAICategory == AICategory::Fisherman) {
    RandomizeAIState();
  } else {
    SetAIState(AIState::ChangeIsland);
  }
  SetCoolDownTimer();
  ReleasePlayer();
}

Routine AICharacter::Stop() {
  StandStill();
  co_await RealSeconds(Random::Range(3.0f, 5.0f));
  ReleasePlayer();
  // Comes last because the change of state stops this very routine. The same holds in
  // SearchForDuel().
  MoveOn();
}

// Walks in legs to where the player was when each leg began. If the player has moved 6 away from a
// fisher who reached that spot, 6 is more than 5 and another leg follows. Ending a leg more than 2
// from its goal means that the fisher is stuck, which ends the hunt.
Routine AICharacter::SearchForDuel() {
  for (bool stuck = false; !stuck && DistanceTo(PlayerPosition()) > kFoundDistance;) {
    const Vec3 lastSeen = PlayerPosition();
    co_await Travel(lastSeen, kFollowDistance);
    stuck = DistanceTo(lastSeen) > kFollowDistance;
  }
  // Asked again because a stuck fisher may have ended close enough all the same. It then trails
  // the player for 3 to 10 seconds, standing still whenever it is within 2.
  if (DistanceTo(PlayerPosition()) <= kFoundDistance) {
    for (float timer = Random::Range(3.0f, 10.0f); timer > 0; timer -= GameTime::Delta()) {
      const bool isBehind = DistanceTo(PlayerPosition()) > kFollowDistance;
      _agent->SetDestination(isBehind ? PlayerPosition() : Owner().Position());
      co_await NextFrame();
    }
  }
  ReleasePlayer();
  MoveOn();
}

void AICharacter::OnCastingLure() {
  // Every enabled fisher hears the cast, but only one with an open challenge takes it as a
  // refusal.
  if (!_matchmakingCanvasActive) return;
  SetMatchmakingCanvasActive(false);
  TakeRefusal();
}

// The player stays claimed until the two part. A Dueler that was trailing behind has parted already.
void AICharacter::TakeRefusal() {
  if (!_playerIsInRange && !_isTutorialOpponent) ReleasePlayer();
  MoveOn();
}

void AICharacter::SetMatchmakingCanvasActive(bool value) {
  _matchmakingCanvasActive = value;
  // While duels are not allowed, the UI is hidden even when the value is true.
  if (value && DuelManager::Instance()->GetDuelsAllowed()) {
    FishingOverlays::Instance()->ShowMatchmakingUI(this, Owner());
  } else {
    FishingOverlays::Instance()->HideMatchmakingUI();
  }
}

// The claim on the player and the bubble may be another fisher's by now.
void AICharacter::ReleasePlayer() {
  const Ref<AICharacter> partner = Player()->GetDuelPartner();
  // With no partner at all the method goes on, so the challenge is still taken down.
  if (partner && partner.Get() != this) return;
  Player()->SetDuelPartner(nullptr);
  SetMatchmakingCanvasActive(false);
}

void AICharacter::MoveOn() {
  // Set before the change of state, which starts the countdown that reads it.
  SetCoolDownTimer();
  SetAIState(AIState::ChangeIsland);
}

void AICharacter::SetCoolDownTimer() { _coolDownTimer = Random::Range(25.0f, 35.0f); }

// A change of state stops this and starts it anew with the time left: after 12 of 30 seconds, the
// next one counts the remaining 18. With nothing left it merely clears the flag.
Routine AICharacter::CountCoolDown() {
  while (_coolDownTimer > 0) {
    _coolDownTimer -= GameTime::Delta();
    _inDuelCoolDown = true;
    co_await NextFrame();
  }
  _inDuelCoolDown = false;
}

void AICharacter::AcceptDuel() {
  // Stops the routine of Stop or SearchForDuel first, since its end would release the player in
  // the middle of the agreement.
  SetAIState(AIState::WaitForDuelStart);
  SetMatchmakingCanvasActive(false);
  if (DuelManager::Instance()->HasWarnings(this)) return;
  OnDuelAccepted.Raise(this);
  _fishInventory = 0;
}

// Called from RunState(), so _isDueling becomes true when the state runs and not yet inside
// AcceptDuel().
void AICharacter::WaitForDuelStart() {
  StandStill();
  _isDueling = true;
}

void AICharacter::CallOffDuel() {
  _isDueling = false;
  TakeRefusal();
}

void AICharacter::EndDuel() {
  // Null has nothing to run, so the fisher rests until the delayed change. That change must be
  // started after this line, which stops all routines.
  SetAIState(AIState::Null);
  _isDueling = false;
  if (!_isTutorialOpponent) ReleasePlayer();
  const bool wantsRematch = RollDice(50);
  // The pause of 3 to 10 seconds comes first; the cooldown starts counting when the delayed change
  // is made. A fisher who wants a rematch gets no new cooldown.
  if (!wantsRematch) SetCoolDownTimer();
  Start(SetAIStateInTime(Random::Range(3.0f, 10.0f),
                         wantsRematch ? AIState::SearchForDuel : AIState::ChangeIsland));
}

// The opponent of the duel that has just ended is at rest, and keeps its count.
void AICharacter::RefreshTrophies() {
  if (_currentState == AIState::Null) return;
  // Never below zero: 30 stars and a draw of -50 give 0.
  _trophies = std::max(0, PlayerProfileManager::Instance()->GetStarCount() + Random::Range(-50, 60));
}

void AICharacter::SetAsTutorialOpponent() {
  _isTutorialOpponent = true;
  Owner().SetActive(false);
}

void AICharacter::StartTutorialDuel() {
  if (!_isTutorialOpponent) return;
  WarpAgent(PlayerPosition() + kTutorialOpponentOffset);
  // The claim is made here by hand, because TriggerEntered() ignores a tutorial opponent.
  Player()->SetDuelPartner(this);
  Owner().SetActive(true);
  // Frame() does nothing in this state, so the opponent stays where it was put until another state
  // is set.
  SetAIState(AIState::TutorialIdle);
  SetMatchmakingCanvasActive(true);
}

void AICharacter::ClearTutorialOpponent() {
  Owner().SetActive(true);
  _isTutorialOpponent = false;
  // It ignored every contact until now, so it may have missed the parting that frees the player for others.
  if (PlayerCharacter::GetPlayerTransform()) ReleasePlayer();
  // StartUp() chose no state for this fisher, so its ordinary life begins with this choice.
  RandomizeAIState();
}

}  // namespace Pelorix
