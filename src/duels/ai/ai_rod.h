#pragma once

#include <optional>

#include "fishing/config/fish_ids.h"
#include "fishing/rod/rod_base.h"

namespace Pelorix {

class AILure;

// The rod of one of the computer's fishers. Three unseen rows of aim points feel for water ahead and to
// either side; the fisher decides when to cast and when a fish is landed.
class AIRod : public RodBase {
 public:
  // A duelling fisher has landed a fish worth these points.
  static inline Event<FishIds, int> OnFishCatched;

  // A point to turn towards, when there is more water to one side than ahead.
  std::optional<Vec3> GetRotateDirection() const;
  // Of this rod's fisher.
  bool PlayerIsNearWater() const { return IsWaterAhead(_rodTargetsForward); }

  // Does nothing while a lure is out.
  void CastLure();
  const Ref<AILure>& GetCurrentLure() const { return _currentLure; }
  // Takes the fish off the lure and swings it to the rod.
  Routine FishCatched(FishIds fishId, float activeSpotBonus, bool isDueling);
  // And a fish that is on its way in.
  void DestroyLure();

 private:
  void Wake() override;
  void SetAimPosition();

  AimRow _rodTargetsForward;
  AimRow _rodTargetsLeft;
  AimRow _rodTargetsRight;
  Vec3 _aimPosition{0};
  Ref<AILure> _currentLure;
  Ref<SceneObject> _caughtFish;
};

}  // namespace Pelorix
