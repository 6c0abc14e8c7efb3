/*
 * Runs one fishing attempt at a time, and keeps the water stocked with active spots.
 * StartCatching() starts a routine that waits, draws the fish that bites, and either lands it at
 * once or raises OnCatchingStart for the fight. FishCatched() creates the fish from the
 * _currentCatch fields which that routine filled, and settles records, trophies and the bag.
 * OnFishingEnded() and AbandonAttempt() both end an attempt through StopAttempt(). The spots come
 * from a second routine, which starts once the tutorial is past Step10 and runs apart from the
 * attempts.
 */
#include "fishing/catching/fishing_manager.h"

#include "app/debug/debug_game.h"
#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "fishing/fish/fish.h"
#include "fishing/player/player_character.h"
#include "fishing/player/target_group_cam.h"
#include "fishing/rod/lure.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "fishing/spots/fishing_spot.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "services/analytics/match_result_object.h"

namespace Pelorix {
namespace {

constexpr float kFirstLessonsBiteSeconds = 1.5f;
constexpr float kExtraBiteSeconds = 0.5f;
constexpr float kFightingDamping = 20;
constexpr float kInstantCatchSkill = 1;

constexpr float kSpotShoreClearance = 2;
constexpr float kRestockSeconds = 5;

// Moves the tutorial on by one step when it stands at Step3, Step8 or Step10; at any other stage a
// catch changes nothing.
void AdvanceTutorialOnLanding() {
  using enum TutorialStepIds;
  for (const auto [stage, next] :
       {std::pair(Step3, Step4), std::pair(Step8, Step9), std::pair(Step10, Step11)}) {
    if (CurrentTutorialStage() == stage) return TutorialManager::Instance()->SetTutorialStage(next);
  }
}

}  // namespace

REGISTER_TYPE(FishingManager);

void FishingManager::Describe(Type<FishingManager>& type) {
  type.Base<SingletonBase>()
      .Field("_activeSpot", &FishingManager::_activeSpot)
      .Field("_activeSpotSpawner", &FishingManager::_activeSpotSpawner)
      .Field("_activeSpotCount", &FishingManager::_activeSpotCount);
}

void FishingManager::Enabling() {
  _defaultFishingSpot = Owner().Get<FishingSpot>();
  ListenWhileEnabled(Rod::OnFishingEnded, &FishingManager::OnFishingEnded);
  ListenWhileEnabled(Lure::OnLureGroundCollision, &FishingManager::ClearActiveSpotBonus);
  ListenWhileEnabled(AICharacter::OnDuelAccepted, &FishingManager::AbandonAttempt);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &FishingManager::AbandonAttempt);
  ListenWhileEnabled(TutorialManager::OnTutorialChanged, &FishingManager::OnTutorialChanged);
  // Called once by hand for the stage that the tutorial is in already.
  OnTutorialChanged();
  GameBootstrapper::SetScreen("Main Menu");
}

void FishingManager::Disabling() {
  // The state outlives this scene, and is gone first only when the game quits.
  if (FishingGameManager::Instance()) StopAttempt();
}

void FishingManager::StartCatching() {
  _attempt.Stop();
  // Noted now, since OnFishingEnded() goes by how the attempt began.
  _attemptIsSolo = !PlayerCharacter::isDueling;
  _attempt = Start(CatchingProcess());
}

Routine FishingManager::CatchingProcess() {
  const auto state = FishingGameManager::Instance();
  const auto lure = state->GetEquippedLureConfig();
  if (!lure) co_return;
  // Comes after the lure check, so an attempt without a lure uses none up.
  ConsumePowerups();
  _currentFishingSpot = PlayerCharacter::GetCurrentFishingSpot();
  co_await RealSeconds(BiteSeconds());

  // Drawn after the wait, so a spot bonus set in the meantime counts.
  const Bite bite = DrawBite(lure->itemId);
  if (bite.species == FishIds::None) co_return;
  _currentCatchId = bite.species;
  _currentCatchStars = bite.stars;
  _currentCatchScriptable = state->GetFishConfig(bite.species);
  if (!_currentCatchScriptable) co_return;

  // The tutorial's steps wait for the fight.
  const bool skipFight = DebugGame::InstantCatch() && TutorialManager::Instance()->IsTutorialCompleted();
  // A scripted fish has to be fought even when the player's luck would grant an instant catch.
  // Only the debug switch skips that, and only after the tutorial.
  if (skipFight || (!bite.scripted && state->PlayerGotInstantCatch())) {
    FishCatched(kInstantCatchSkill, true);
  } else {
    TargetGroupCam::SetDamping(kFightingDamping);
    OnCatchingStart.Raise();
  }
}

void FishingManager::ConsumePowerups() {
  P1PowersUsed.clear();
  for (ItemIds powerup : FishingGameManager::Instance()->ConsumePowerups()) {
    const std::string name = GameWrapper::Instance()->GetItemName(powerup);
    if (std::ranges::count(P1PowersUsed, name) == 0) P1PowersUsed.push_back(name);
  }
}

float FishingManager::BiteSeconds() const {
  if (CurrentTutorialStage() <= TutorialStepIds::Step7) return kFirstLessonsBiteSeconds;
  // A spot with limits of 2 and 4 seconds gives a wait of 2.5 to 4.5.
  return Random::Range(_currentFishingSpot->GetMinWaitTime(), _currentFishingSpot->GetMaxWaitTime()) +
         kExtraBiteSeconds;
}

// The first source that has a fish wins: the tutorial's script, then the lure's fish, then the
// spot, whose draw alone is swayed by the bonus.
FishingManager::Bite FishingManager::DrawBite(ItemIds lure) const {
  const auto state = FishingGameManager::Instance();
  if (const auto script =
          DuelManager::IsDuelActive() ? state->GetTutorialDuelFish() : state->GetTutorialFish()) {
    // A script without a species takes the lure's fish but keeps its own stars. The last value
    // marks the bite as scripted for CatchingProcess().
    return {script->fishId == FishIds::None ? state->GetLureFish(lure) : script->fishId, script->stars, true};
  }
  if (const auto species = state->HasPlayerCaughtLureFish()) return {*species, state->GetFishSizeStars(lure)};
  return {_currentFishingSpot->GetFish(_activeSpotBossFishBonus)};
}

void FishingManager::FishCatched(float skillBonus, bool instantCatch) {
  const auto state = FishingGameManager::Instance();
  const Template model = state->GetFishPrefab(_currentCatchId);
  // Checked before anything is changed, so without a usable model neither the tutorial nor the bag
  // moves on.
  if (!model || !model.Root().Get<Fish>()) return;
  const Ref<Fish> fish = Instantiate(model, Rod::GetLurePosition(), FromEuler({90, 0, 0}))->Get<Fish>();
  _currentFishScript = fish;
  AdvanceTutorialOnLanding();
  if (instantCatch) OnInstantCatch.Raise();

  const float skill =
      CalculateMultipliedValue(state->GetPlayerCurrentStat(StatIds::ComboPointsMultiplier), skillBonus);
  OnSkillBonusUpdated.Raise(skill);
  // Must come before SettleCatch(), which reads the stars and the weight.
  fish->CalculateStats(_currentCatchStars, skill, _activeSpotFishWeightBonus, false);
  SettleCatch(*fish);
  OnFishCatched.Raise();
  // Last, since a fish landed at the player's feet is revealed at once.
  fish->ShowCatchAnimation();
}

void FishingManager::SettleCatch(Fish& fish) const {
  const auto state = FishingGameManager::Instance();
  // Asked before SetRecordFish() below enters this catch; the stars gained need the old record
  // too. A catch of 3 stars over a record of 2 gains 1, and one of 1 star gains 0.
  fish.SetNewFish(!state->GetRecordFish(fish.FishId()));
  const int starsGained = std::max(fish.GetStarCount() - state->GetRecordFishStars(fish.FishId()), 0);
  if (starsGained > 0)
    PlayerProfileManager::Instance()->ChangeTrophyAmount(starsGained, "FishCaught", "NewRecordFish");
  fish.SetRecordFishStarCountChange(starsGained);
  fish.SetRecordFish(state->SetRecordFish(fish.GetFishDataObject()));
  fish.SetDailyTournamentFish(
      state->SetDailyTournamentFish(fish.FishId(), fish.GetWeight(), fish.SkillBonus()));
  state->UpdatePlayerDailyTournamentScore();
  // Into the bag in the same frame, so that a catch reaches the disk whole; the bag's views hear of it at
  // the reveal, when the fish has flown to the player.
  const Shared<FishDataObject> entry = fish.GetFishDataObject();
  // Set before the entry is stored; 0 stands for no active perk.
  entry->CoinMultiplier = state->GetActivePerkValue(IslandPerk::CoinBooster).value_or(0);
  fish.SetInBag(state->StoreFishInBag(entry, DuelManager::IsDuelActive()));
}

void FishingManager::OnFishingEnded() {
  // Comes before StopAttempt(), which clears the flag.
  if (_attemptIsSolo) ReportSoloResult();
  StopAttempt();
}

// Ends the attempt without a report. The bag's views would have heard of the fish at its reveal,
// which no longer comes, so they are told here.
void FishingManager::AbandonAttempt() {
  StopAttempt();
  if (!_currentFishScript) return;
  // One that is still flying must not be revealed over the duel's screens. It is in the bag all the same.
  if (_currentFishScript->IsInBag()) FishingGameManager::OnFishInventoryChanged.Raise();
  _currentFishScript->StopAllRoutines();
  _currentFishScript->Owner().Destroy();
}

// Clearing the bonuses keeps a spot's boost from reaching the next attempt. This needs
// FishingGameManager, which is why Disabling() asks for it first.
void FishingManager::StopAttempt() {
  _attempt.Stop();
  _attemptIsSolo = false;
  _activeSpotFishWeightBonus = 0;
  _activeSpotBossFishBonus = 0;
  FishingGameManager::Instance()->ReleasePowerups();
}

void FishingManager::ReportSoloResult() const {
  MatchResultObject::Reset();
  MatchResultObject::P1Won = _currentFishScript ? 1 : 0;
  if (_currentFishScript) {
    MatchResultObject::P1Score = _currentFishScript->GetPointsWithSkillBonus();
    // In a solo result the second player's slot carries the same fish's points without the skill
    // bonus.
    MatchResultObject::P2Score = _currentFishScript->GetPoints();
  }
  MatchResultObject::P1Items =
      GameWrapper::Instance()->GetItemName(FishingGameManager::Instance()->GetEquippedLureId());
  MatchResultObject::P1PowersUsed = Join(P1PowersUsed, ",");
  MatchResultObject::SendEvent("Game", "Solo");
}

// While dueling, the duel sets the species, and the spot and its bonus are not looked at.
Shared<FishConfigScriptable> FishingManager::GetFishForAI(ItemIds, const Ref<FishingSpot>& fishingSpot,
                                                          float activeSpotBossFishBonus, bool dueling) const {
  const FishIds species =
      dueling ? DuelManager::Instance()->GetDuelFishForAI() : fishingSpot->GetFish(activeSpotBossFishBonus);
  return FishingGameManager::Instance()->GetFishConfig(species);
}

void FishingManager::SetActiveSpotBonus(float fishWeightBoost, float bossFishProbabilityBoost) {
  // Until the tutorial is done both bonuses are 0. New values replace the earlier ones and do not
  // add up.
  const bool counts = TutorialManager::Instance()->IsTutorialCompleted();
  _activeSpotFishWeightBonus = counts ? fishWeightBoost : 0;
  _activeSpotBossFishBonus = counts ? bossFishProbabilityBoost : 0;
}

void FishingManager::OnTutorialChanged() {
  // _spawning keeps later changes from starting a second spawner.
  if (!_spawning && CurrentTutorialStage() > TutorialStepIds::Step10) _spawning = Start(ActiveSpotSpawner());
}

Routine FishingManager::ActiveSpotSpawner() {
  const LayerMask ground = LayerMask::Of({"Ground"});
  while (true) {
    while (Count(_currentActiveSpots) < _activeSpotCount) {
      // First, so that the ground of a scene that is just waking is there to be found.
      co_await NextFrame();
      const Bounds area = _activeSpotSpawner->WorldBounds();
      const Vec3 candidate{Random::Range(area.min.x, area.max.x), 0, Random::Range(area.min.z, area.max.z)};
      // One candidate is tried a frame. With ground too near, the count stays as it was and the
      // loop tries another place.
      if (Physics::OverlapSphere(candidate, kSpotShoreClearance, ground).empty())
        CreateActiveSpot(candidate + kUp * ActiveSpot::kSunkenY);
    }
    co_await RealSeconds(kRestockSeconds);
  }
}

void FishingManager::CreateTutorialActiveSpot() {
  const Vec3 player = PlayerCharacter::GetPlayerTransform()->Position();
  // Along the world's forward axis, wherever the player looks. These spots go into the same list
  // that the spawner counts.
  for (float distance : {5.0f, 9.0f}) CreateActiveSpot(player + kForward * distance);
}

bool FishingManager::IsOnActiveSpot(const Vec3& point) const {
  // With no spots at all, every point counts as being on one.
  if (_currentActiveSpots.empty()) return true;
  return std::ranges::any_of(_currentActiveSpots, [&](const Ref<SceneObject>& spot) {
    // An entry may be empty, and a spot that has not risen yet does not count.
    const Ref<ActiveSpot> active = spot ? spot->Get<ActiveSpot>() : nullptr;
    return active && active->HasRisen() && active->Covers(point);
  });
}

// They are not children of the spawn area, which travels with the player.
void FishingManager::CreateActiveSpot(const Vec3& position) {
  _currentActiveSpots.push_back(Instantiate(_activeSpot, position, kNoRotation, Owner()));
}

// Destroys nothing. The list gets shorter, and the spawner starts to make up for it at its next
// look, at most about 5 seconds later.
void FishingManager::RemoveFromActiveSpots(const Ref<SceneObject>& spot) {
  std::erase(_currentActiveSpots, spot);
}

}  // namespace Pelorix
