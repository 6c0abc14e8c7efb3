/*
 * Ties the player's avatar to the rest of the game. Events from the rod, the lure, duels, islands
 * and the tutorial set isFishing and isDueling, lock or free the character, and change the
 * player's message and the reported screen. The flags are static and outlive the avatar, so
 * FirstFrame clears them before it puts the character in its saved place. Walking itself is left
 * to the NavMeshCharacterController on the parent object.
 */
#include "fishing/player/player_character.h"

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_area_trigger.h"
#include "duels/duel/duel_manager.h"
#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/hud/fishing_overlays.h"
#include "fishing/hud/ui_message.h"
#include "fishing/islands/bridge.h"
#include "fishing/islands/island_trigger.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/fishing_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {
namespace {

constexpr const char* kThrowState = "ThrowState";
constexpr int kDuelAreaGraceSeconds = 5;

Ref<UIMessage> Message() { return FishingOverlays::Instance()->PlayerUImessage(); }

bool IsBagFull() { return FishingGameManager::Instance()->IsFishBagFull(); }

// A full bag is announced only once the tutorial is completed. In other cases whatever message is
// showing is hidden.
void ShowBagMessage(bool isFull) {
  if (isFull && TutorialManager::Instance()->IsTutorialCompleted()) return Message()->ShowInventoryFullText();
  Message()->Hide();
}

// Reads both flags, so callers must set them first.
void ReportScreen() {
  if (PlayerCharacter::isFishing) {
    GameBootstrapper::SetScreen(PlayerCharacter::isDueling ? "Fishing - Duel" : "Fishing - Solo");
  } else {
    GameBootstrapper::SetScreen(PlayerCharacter::isDueling ? "Duel" : "Main Menu");
  }
}

// A saved place that is nowhere near land gives way to a new player's.
Vec3 OnLand(const Vec3& place) {
  constexpr float kFarthestFromLand = 3;
  // The saved place itself is returned, not the nearest point on the mesh.
  if (Navigation::Sample(place, kFarthestFromLand)) return place;
  const FishingGameDataObject start;
  return {start.PlayerCoordinateX, start.PlayerCoordinateY, start.PlayerCoordinateZ};
}

}  // namespace

REGISTER_TYPE(PlayerCharacter);

void PlayerCharacter::Wake() { FindController(); }

void PlayerCharacter::FindController() {
  _characterController = Owner().Parent()->Get<NavMeshCharacterController>();
}

void PlayerCharacter::Enabling() {
  if (!_characterController) FindController();
  ListenWhileEnabled(Application::OnPause, &PlayerCharacter::OnApplicationPause);
  ListenWhileEnabled(Rod::OnCastingLure, &PlayerCharacter::OnCastingLure);
  ListenWhileEnabled(Rod::OnCastingEnded, &PlayerCharacter::OnCastingEnded);
  ListenWhileEnabled(Rod::OnFishingEnded, &PlayerCharacter::OnFishingEnded);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &PlayerCharacter::OnLureGroundCollision);
  ListenWhileEnabled(Lure::OnLureWaterCollision, &PlayerCharacter::OnLureWaterCollision);
  ListenWhileEnabled(DuelAreaTrigger::OnPlayerEntersDuelArea, &PlayerCharacter::OnPlayerEntersDuelArea);
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &PlayerCharacter::OnDuelAccepted);
  ListenWhileEnabled(DuelManager::OnDuelStart, &PlayerCharacter::OnDuelStart);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &PlayerCharacter::OnDuelLoadResults);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &PlayerCharacter::OnDuelEnd);
  ListenWhileEnabled(FishingGameManager::OnFishInventoryFull, &PlayerCharacter::OnFishInventoryFull);
  ListenWhileEnabled(IslandTrigger::OnIslandTriggerEnter, &PlayerCharacter::OnIslandTriggerEnter);
  ListenWhileEnabled(Bridge::OnBridgeOpened, &PlayerCharacter::OnBridgeOpened);
  ListenWhileEnabled(FishingGameTutorialListener::OnTutorialMovementEnabled,
                     [this](bool enabled, bool) { OnTutorialMovementEnabled(enabled); });
  ListenWhileEnabled(FishingGameTutorialListener::OnTutorialCompleted, &PlayerCharacter::OnTutorialCompleted);
}

void PlayerCharacter::FirstFrame() {
  // The last world may have been left in the middle of either.
  isDueling = false;
  isFishing = false;
  _characterTransform = &Owner();
  _animator = Owner().Get<Animator>();
  const Ref<FishingGameManager> game = FishingGameManager::Instance();
  _characterController->SetAgentPosition(OnLand(game->GetPlayerCoordinates()));
  if (IsBagFull()) ShowBagMessage(true);
  // The saved island counts as entered already, so its trigger will not start the boost, and the
  // call below does.
  _currentIslandId = game->GetPlayerIslandId();
  FishingOverlays::Instance()->ActivateIslandBoost();
  OnPlayerInitialized.Raise(this);
  ReportScreen();
}

bool PlayerCharacter::IsPlayer(const Collider& collider) { return collider.Owner().Tag() == "Player"; }

// Looks for the spot on the parent of the ground under the character. A miss, or ground without a
// spot, keeps the last one found, and the default is taken when there has been none.
Ref<FishingSpot> PlayerCharacter::GetCurrentFishingSpot() {
  const Ray down{_characterTransform->Position(), -kUp};
  const std::optional<RayHit> hit = Physics::Raycast(down, kInfinity, LayerMask::Of({"Ground"}));
  if (const Ref<SceneObject> island = hit ? hit->object->Parent() : nullptr) {
    if (const Ref<FishingSpot> spot = island->Get<FishingSpot>()) _currentFishingSpot = spot;
  }
  if (!_currentFishingSpot) _currentFishingSpot = FishingManager::Instance()->GetDefaultFishingSpot();
  return _currentFishingSpot;
}

void PlayerCharacter::SetCharacterMovement(bool movementEnabled, bool rotationEnabled) {
  _characterController->SetMovementEnabled(movementEnabled);
  _characterController->SetRotationEnabled(rotationEnabled);
}

void PlayerCharacter::OnApplicationPause(bool paused) {
  // Before its first frame the avatar is not yet where the player left it.
  if (paused && _characterTransform) FishingGameManager::Instance()->SetPlayerCoordinates(Owner().Position());
}

void PlayerCharacter::OnCastingLure() {
  Lock();
  isFishing = true;
  ReportScreen();
}

void PlayerCharacter::OnCastingEnded() { _animator->SetBool(kThrowState, true); }

void PlayerCharacter::OnFishingEnded() {
  Free();
  // Cleared before ReportScreen, which would otherwise still name a fishing screen.
  isFishing = false;
  // The attempt may end with the lure still in the air.
  _animator->SetBool(kThrowState, false);
  ReportScreen();
}

// A lure on dry land ends the attempt for the character at once, without waiting for
// Rod::OnFishingEnded.
void PlayerCharacter::OnLureGroundCollision() { OnFishingEnded(); }

void PlayerCharacter::OnLureWaterCollision() { _animator->SetBool(kThrowState, false); }

void PlayerCharacter::OnPlayerEntersDuelArea(bool isEntering) {
  if (!isDueling) return;
  // Ends a countdown already running, so leaving the area again begins at five. Another routine
  // started on this component would be stopped here too.
  StopAllRoutines();
  if (isEntering) return Message()->Hide();
  Start(DuelAreaWarning());
}

// Counts 5, 4, 3, 2, 1 at a second each. Coming back stops the routine through
// OnPlayerEntersDuelArea, so what follows the loop is for a player who stayed away.
Routine PlayerCharacter::DuelAreaWarning() {
  for (int secondsLeft = kDuelAreaGraceSeconds; secondsLeft > 0; --secondsLeft) {
    Message()->ShowWarningText("Return to duel area in " + ToText(secondsLeft));
    co_await RealSeconds(1);
  }
  // The duel is given up before the event is raised, so its listeners already find isDueling
  // false.
  isDueling = false;
  _duelPartner = nullptr;
  ShowBagMessage(IsBagFull());
  OnPlayerLeftDuel.Raise();
}

void PlayerCharacter::OnDuelAccepted() {
  // From here on, leaving the duel area counts.
  isDueling = true;
  Lock();
  Message()->Hide();
  GameBootstrapper::SetScreen("Duel");
}

void PlayerCharacter::OnDuelEnd() {
  Free();
  _duelPartner = nullptr;
  isDueling = false;
  GameBootstrapper::SetScreen("Main Menu");
}

void PlayerCharacter::OnFishInventoryFull(bool isFull) {
  ShowBagMessage(isFull);
  FishingOverlays::Instance()->RefreshIndicators();
}

void PlayerCharacter::OnIslandTriggerEnter(const Ref<IslandTrigger>& trigger) {
  // Entering the same island again changes nothing, so the save and the boost are touched only on
  // a real change of island.
  if (!trigger || trigger->FishingSpotId() == _currentIslandId) return;
  _currentIslandId = trigger->FishingSpotId();
  FishingGameManager::Instance()->SetPlayerIslandId(_currentIslandId);
  // Or a player who leaves for the menu comes back on an earlier island, with this one's perk and market.
  FishingGameManager::Instance()->SetPlayerCoordinates(Owner().Position());
  FishingOverlays::Instance()->ActivateIslandBoost();
}

void PlayerCharacter::OnBridgeOpened(const Ref<Bridge>& bridge) {
  // Taken as the number of an area, whose bit is added to the agent's mask, so bridges opened
  // earlier stay passable.
  if (bridge && _characterController) _characterController->AddNavmeshAreaMask(bridge->NavmeshAreaMask());
}

// The tutorial hides the joystick, which does not stop the keys from walking out of a lesson.
void PlayerCharacter::OnTutorialMovementEnabled(bool enabled) {
  // A switch of its own, so the movement and rotation settings of SetCharacterMovement stay as
  // they were.
  _characterController->SetInputIgnored(!enabled);
}

void PlayerCharacter::OnTutorialCompleted() {
  OnTutorialMovementEnabled(true);
  // Shown directly, since ShowBagMessage would need TutorialManager to report the tutorial as
  // completed already.
  if (IsBagFull()) Message()->ShowInventoryFullText();
}

}  // namespace Pelorix
