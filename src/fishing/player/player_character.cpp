#include "fishing/player/player_character.h"

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/fishing_spot.h"
#include "framework/bootstrap/game_bootstrapper.h"

namespace Pelorix {
namespace {

constexpr const char* kThrowState = "ThrowState";

}  // namespace

REGISTER_TYPE(PlayerCharacter);

void PlayerCharacter::Wake() { FindController(); }

void PlayerCharacter::FindController() {
  _characterController = Owner().Parent()->Get<NavMeshCharacterController>();
}

void PlayerCharacter::Enabling() {
  ListenWhileEnabled(Rod::OnCastingLure, &PlayerCharacter::OnCastingLure);
  ListenWhileEnabled(Rod::OnCastingEnded, &PlayerCharacter::OnCastingEnded);
  ListenWhileEnabled(Rod::OnFishingEnded, &PlayerCharacter::OnFishingEnded);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &PlayerCharacter::OnLureGroundCollision);
  ListenWhileEnabled(Lure::OnLureWaterCollision, &PlayerCharacter::OnLureWaterCollision);
}

void PlayerCharacter::FirstFrame() {
  isDueling = false;
  _characterTransform = &Owner();
  _animator = Owner().Get<Animator>();
  OnPlayerInitialized.Raise(this);
  GameBootstrapper::SetScreen("Main Menu");
}

bool PlayerCharacter::IsPlayer(const Collider& collider) { return collider.Owner().Tag() == "Player"; }

Ref<FishingSpot> PlayerCharacter::GetCurrentFishingSpot() {
  const Ray down{_characterTransform->Position(), -kUp};
  const std::optional<RayHit> hit = Physics::Raycast(down, kInfinity, LayerMask::Of({"Ground"}));
  if (hit) _currentFishingSpot = hit->object->GetInParents<FishingSpot>();
  if (!_currentFishingSpot) _currentFishingSpot = FishingManager::Instance()->GetDefaultFishingSpot();
  return _currentFishingSpot;
}

void PlayerCharacter::SetCharacterMovement(bool movementEnabled, bool rotationEnabled) {
  _characterController->SetMovementEnabled(movementEnabled);
  _characterController->SetRotationEnabled(rotationEnabled);
}

void PlayerCharacter::OnCastingLure() {
  Lock();
  isFishing = true;
}

void PlayerCharacter::OnCastingEnded() { _animator->SetBool(kThrowState, true); }

void PlayerCharacter::OnFishingEnded() {
  Free();
  isFishing = false;
}

void PlayerCharacter::OnLureGroundCollision() {
  _animator->SetBool(kThrowState, false);
  OnFishingEnded();
}

void PlayerCharacter::OnLureWaterCollision() { _animator->SetBool(kThrowState, false); }

}  // namespace Pelorix
