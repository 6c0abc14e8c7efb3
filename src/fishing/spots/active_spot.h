#pragma once

#include "engine/core/enum.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

// A shoal that rises, stays a while and sinks. A lure that passes into it brings a heavier fish, or the boss.
class ActiveSpot : public Component, public TriggerListener {
 public:
  NESTED_ENUM(ActiveSpotSize, Small, Medium, Big, Boss);

  // The height from which it rises, and to which it sinks.
  static constexpr float kSunkenY = -3;

  // With the spot's position.
  static inline Event<Vec3> OnPlayerLureEntered;

  static void Describe(Type<ActiveSpot>& type);

  ActiveSpotSize Size() const { return _activeSpotSize; }
  // Half way up to the surface or more, where its ripples show.
  bool HasRisen() const;
  // Whether the point lies over its trigger.
  bool Covers(const Vec3& point) const;

 private:
  void Enabling() override;
  void FirstFrame() override;
  void LateFrame() override;
  void TriggerEntered(Collider& other) override;
  void OnFishingEnded();
  void OnLureGroundCollision() { _spotInUse = false; }

  void Become(ActiveSpotSize size);
  Routine SpotLifeCycle();
  Routine MovementAnimation(float targetYPos);
  Routine SplashNowAndThen();

  float _minActiveTime = 6;
  float _maxActiveTime = 25;
  // Its clock stands still while it is in use, until the first attempt in it has ended.
  bool _spotInUse = false;
  bool _spotUsed = false;
  float _fishWeightBonus = 0;
  float _bossFishProbabilityBoost = 0;
  ActiveSpotSize _activeSpotSize = ActiveSpotSize::Small;
  Ref<SceneObject> _effect;
  Template _smallSpotEffect;
  Template _mediumSpotEffect;
  Template _bigSpotEffect;
  Template _bossSpotEffect;
};

}  // namespace Pelorix
