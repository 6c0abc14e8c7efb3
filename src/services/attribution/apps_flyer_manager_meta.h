#pragma once

#include <functional>
#include <string>

#include "services/attribution/apps_flyer_back_end.h"
#include "services/attribution/apps_flyer_manager.h"

namespace Pelorix {

enum class ItemIds : int;
enum class ItemTypes : int;
enum class TutorialStepIds : int;

// Tells the attribution service of the player's milestones, each once for an install. It belongs in the scene
// of SessionManager: it waits for that one, and must be awake before the session starts.
class AppsFlyerManagerMeta final : public AppsFlyerManager {
 private:
  void OnAwake() override;
  Routine InitializeManager() override;

  void OnPlayerRetained(int day);
  void OnSessionStarted(int sessionNumber);
  void OnItemLevelChanged(ItemIds item, ItemTypes itemType);
  void OnItemAssigned();
  void OnGameStart();
  void OnTrophyRoadRewardClaimed(int stepId);
  void OnTutorialChanged(TutorialStepIds stage);

  // Sends the milestone as soon as this manager is ready.
  void Reached(AppsflyerPostbackEvents milestone);
  static Routine WaitToInitialize(std::function<void()> invokeAfterInit);
  void SendPostbackEvent(AppsflyerPostbackEvents eventName, const AppsFlyerBackEnd::Values& data);
};

}  // namespace Pelorix
