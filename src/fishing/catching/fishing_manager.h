#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/template.h"
#include "fishing/config/fish_ids.h"
#include "framework/bootstrap/generic_singleton.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class BoxCollider;
class Fish;
class FishConfigScriptable;
class FishingSpot;

// Runs the player's attempt, from the lure's splash through the bite to the landed fish, and keeps the sea
// stocked with active spots.
class FishingManager : public GenericSingleton<FishingManager> {
 public:
  // A fish has bitten, and the mini-game must start.
  static inline Event<> OnCatchingStart;
  // It is landed without the mini-game.
  static inline Event<> OnInstantCatch;
  // The landed fish's skill, after the gear's combo bonus.
  static inline Event<float> OnSkillBonusUpdated;
  // Its stats, trophies and records are settled; it is bagged only when it is revealed.
  static inline Event<> OnFishCatched;

  static void Describe(Type<FishingManager>& type);

  void StartCatching();
  // Lands the fish that has bitten.
  void FishCatched(float skillBonus, bool instantCatch);
  // The species that bit last.
  const Shared<FishConfigScriptable>& GetCurrentFish() const { return _currentCatchScriptable; }
  // The landed fish, until its attempt ends.
  const Ref<Fish>& GetCurrentFishScript() const { return _currentFishScript; }
  // The names of the power-ups that went with the last cast.
  const std::vector<std::string>& GetPowersUsed() const { return P1PowersUsed; }
  const Ref<FishingSpot>& GetDefaultFishingSpot() const { return _defaultFishingSpot; }
  // What bites for one of the computer's fishers; empty when nothing does.
  Shared<FishConfigScriptable> GetFishForAI(ItemIds lureItem, const Ref<FishingSpot>& fishingSpot,
                                            float activeSpotBossFishBonus, bool dueling) const;

  // Bonuses count only once the tutorial is completed.
  void SetActiveSpotBonus(float fishWeightBoost, float bossFishProbabilityBoost);
  // Two spots in front of the player's starting place.
  void CreateTutorialActiveSpot();
  // Whether a lure thrown there would come down in a spot that has risen. Without any spot, anywhere will do.
  bool IsOnActiveSpot(const Vec3& point) const;
  void RemoveFromActiveSpots(const Ref<SceneObject>& spot);

 private:
  struct Bite {
    FishIds species{};
    int stars = 1;
    bool scripted = false;
  };

  void Enabling() override;
  void Disabling() override;
  void OnTutorialChanged();
  void OnFishingEnded();
  void ClearActiveSpotBonus() { SetActiveSpotBonus(0, 0); }
  // A duel begins or ends in the middle of an attempt.
  void AbandonAttempt();

  Routine CatchingProcess();
  void ConsumePowerups();
  float BiteSeconds() const;
  Bite DrawBite(ItemIds lure) const;
  void SettleCatch(Fish& fish) const;
  void ReportSoloResult() const;
  void StopAttempt();

  Routine ActiveSpotSpawner();
  void CreateActiveSpot(const Vec3& position);

  Ref<FishingSpot> _defaultFishingSpot;
  Ref<FishingSpot> _currentFishingSpot;
  FishIds _currentCatchId{};
  Shared<FishConfigScriptable> _currentCatchScriptable;
  int _currentCatchStars = 0;
  Ref<Fish> _currentFishScript;
  float _activeSpotFishWeightBonus = 0;
  float _activeSpotBossFishBonus = 0;
  std::vector<std::string> P1PowersUsed;
  RoutineHandle _attempt;
  bool _attemptIsSolo = false;

  Template _activeSpot;
  Ref<BoxCollider> _activeSpotSpawner;
  int _activeSpotCount = 5;
  std::vector<Ref<SceneObject>> _currentActiveSpots;
  RoutineHandle _spawning;
};

}  // namespace Pelorix
