/*
 * Creates the chest row under its parent and passes added chests on to it. Loading is tried in the
 * first frame and again at stage updates, since the manager may not offer the row at first. A try
 * that comes too early leaves nothing behind.
 */
#include "progression/chests/timed_chest_view_loader.h"

#include "engine/engine.h"
#include "gamedata/profile/player_profile_manager.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/chests/timed_chest_particle_shower_handler.h"
#include "progression/chests/timed_chest_view.h"

namespace Pelorix {

REGISTER_TYPE(TimedChestViewLoader);

void TimedChestViewLoader::Describe(Type<TimedChestViewLoader>& type) {
  type.Field("_timedChestViewParent", &TimedChestViewLoader::_timedChestViewParent)
      .Field("_timedChestViewTemplate", &TimedChestViewLoader::_timedChestViewTemplate)
      .Field("_allowParticleShowers", &TimedChestViewLoader::_allowParticleShowers);
}

void TimedChestViewLoader::Enabling() {
  ListenWhileEnabled(PlayerProfileManager::OnStageUpdated, &TimedChestViewLoader::OnStageUpdated);
}

void TimedChestViewLoader::OnStageUpdated(int currentStage, int, int, const std::string&,
                                          const std::string&) {
  Log::Info("OnStageUpdated {}", currentStage);
  if (currentStage > 1) LoadChestView();
}

void TimedChestViewLoader::LoadChestView() {
  // A row that already exists ends the call here, so repeated stage updates do not add a second
  // one.
  if (_timedChestView || !TimedChestManager::Instance()->IsTimedChestViewAvailable()) return;
  const Ref<SceneObject> row = Instantiate(_timedChestViewTemplate, _timedChestViewParent);
  _timedChestView = row->Get<TimedChestView>();
  row->Get<TimedChestParticleShowerHandler>()->Initialize(_allowParticleShowers);
}

void TimedChestViewLoader::OnChestAdded(int slotId, const Shared<TimedChest>& newChest) const {
  // Without a row the chest is not kept here. The row reads the manager's chests itself when it is
  // enabled.
  if (_timedChestView) _timedChestView->OnChestAdded(slotId, newChest);
}

}  // namespace Pelorix
