#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"

namespace Pelorix {

class FishingLineRenderer;
class RodTargetPoint;

// What the player's rod shares with those of the computer's fishers: rows of aim points that feel for water,
// and the throw. Its parent carries the fisher's collider.
class RodBase : public Component {
 public:
  static void Describe(Type<RodBase>& type);

 protected:
  using AimRow = std::vector<Ref<RodTargetPoint>>;

  // Nearest first.
  AimRow CreateAimRow(const Vec3& origin, const Vec3& direction) const;
  // Marks and counts the points that have no walkable ground within `clearance`.
  static int WaterHitCount(const AimRow& points, float clearance);
  // True when most of the row is over water and nothing stands in the way.
  bool IsWaterAhead(const AimRow& points) const;

  // A new lure at the rod's tip, on the line.
  Ref<SceneObject> CreateLure() const;
  // Carries the lure to a little above `aim`, and lets it fall from there.
  static Routine LureThrowAnimation(Ref<SceneObject> lure, Vec3 aim);

  LayerMask _raycastMask;
  Template _selectedLure;
  Ref<FishingLineRenderer> _fishingLineRenderer;
  Template _rodTargetPoint;
  Ref<SceneObject> _targetPointsHolder;
  int _rodTargetPointCount = 10;
  float _rodTargetPointSpacing = 0.9f;
};

}  // namespace Pelorix
