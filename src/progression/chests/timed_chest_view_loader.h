#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class TimedChest;
class TimedChestView;

// Puts the chest row into a screen, once, if the game has timed chests.
class TimedChestViewLoader : public Component {
 public:
  static void Describe(Type<TimedChestViewLoader>& type);

  void LoadChestView();
  void OnChestAdded(int slotId, const Shared<TimedChest>& newChest) const;

 private:
  void Enabling() override;
  void FirstFrame() override { LoadChestView(); }
  void OnStageUpdated(int currentStage, int changeAmount, int oldStage, const std::string& from,
                      const std::string& fromId);

  Ref<SceneObject> _timedChestViewParent;
  Template _timedChestViewTemplate;
  bool _allowParticleShowers = false;
  Ref<TimedChestView> _timedChestView;
};

}  // namespace Pelorix
