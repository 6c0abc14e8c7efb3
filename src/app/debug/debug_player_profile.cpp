/*
 * The actions change the PlayerProfileManager first and then have the CurrencyManager dequeue the
 * visuals, experience and level together or trophies alone. Experience moves by a signed amount,
 * so a reset is a change by minus the present total. Adding a stage is done by adding trophies,
 * and so keeps to the same upper limit.
 */
#include "app/debug/debug_player_profile.h"

#include "app/debug/debug_source.h"
#include "engine/engine.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

constexpr int kExperience = 10;
// Compared with maxTrophies to tell that there is no limit; a maxTrophies of 0 still counts as a
// cap.
constexpr int kNoTrophyCap = -1;

PlayerProfileManager& Profile() { return *PlayerProfileManager::Instance(); }

// Both visuals are dequeued whichever of the two was changed, so a caller need not know whether a
// gain in experience also brought a level.
void ShowLevel() {
  CurrencyManager::Instance()->DequeueVisuals(ParticleShowerIds::Xp, false);
  CurrencyManager::Instance()->DequeueVisuals(ParticleShowerIds::Level, false);
}

void ShowTrophies() { CurrencyManager::Instance()->DequeueVisuals(ParticleShowerIds::Trophies, false); }

void ChangeExperience(int change) {
  Profile().ChangeExperienceAmount(change, kDebugSource, kDebugSource);
  ShowLevel();
}

}  // namespace

REGISTER_TYPE(DebugPlayerProfile);

void DebugPlayerProfile::Describe(Type<DebugPlayerProfile>& type) {
  type.Action("ResetPlayerExperience", &DebugPlayerProfile::ResetPlayerExperience)
      .Action("AddPlayerExperience", &DebugPlayerProfile::AddPlayerExperience)
      .Action("ResetPlayerLevel", &DebugPlayerProfile::ResetPlayerLevel)
      .Action("AddPlayerLevel", &DebugPlayerProfile::AddPlayerLevel)
      .Action("AddTrophies", &DebugPlayerProfile::AddTrophies)
      .Action("AddStage", &DebugPlayerProfile::AddStage)
      .Action("ResetTrophies", &DebugPlayerProfile::ResetTrophies)
      .Action("ResetStages", &DebugPlayerProfile::ResetStages);
}

// With 35 experience the change passed on is -35.
void DebugPlayerProfile::ResetPlayerExperience() const { ChangeExperience(-Profile().GetPlayerExperience()); }

void DebugPlayerProfile::AddPlayerExperience() const { ChangeExperience(kExperience); }

void DebugPlayerProfile::ResetPlayerLevel() const {
  Profile().ResetLevel(kDebugSource, kDebugSource);
  ShowLevel();
}

void DebugPlayerProfile::AddPlayerLevel() const {
  Profile().LevelUpNow();
  ShowLevel();
}

void DebugPlayerProfile::AddTrophies(int amount) const {
  if (const int most = Config<PlayerProfileScriptable>()->maxTrophies; most != kNoTrophyCap) {
    // With a cap of 1000 and 990 trophies there is room for 10, so an amount of 25 is cut to 10.
    // At or above the cap the method returns with neither a change nor visuals.
    const int room = most - Profile().GetTrophyCount();
    if (room <= 0) return;
    amount = std::min(amount, room);
  }
  Profile().ChangeTrophyAmount(amount, kDebugSource, kDebugSource);
  ShowTrophies();
}

// The whole cap of the present stage is the amount, whatever the trophy count already is: a cap of
// 200 asks for 200, which AddTrophies may then cut.
void DebugPlayerProfile::AddStage() const { AddTrophies(Profile().GetStageTrophyCap(Profile().GetStage())); }

void DebugPlayerProfile::ResetTrophies() const {
  Profile().ResetTrophies(kDebugSource, kDebugSource);
  ShowTrophies();
}

void DebugPlayerProfile::ResetStages() const {
  Profile().ResetStages(kDebugSource, kDebugSource);
  ShowTrophies();
}

}  // namespace Pelorix
