// The small classes that a game has to bring to the movement and shooting modules, for the scene
// ActorsSample.
#include "app/samples/sample_crab.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "framework/input/input_manager.h"
#include "modules/shooting/bullet_non_physics.h"
#include "modules/shooting/quarrow_style_turret_hitscan.h"

namespace Pelorix {
namespace {

using Tessels::Movement::IMovement;

// Walks its object by the player's input, and leads the followers after it.
class SampleLeader : public Component {
 public:
  static void Describe(Type<SampleLeader>& type) {
    type.Field("_reach", &SampleLeader::_reach).Field("_followers", &SampleLeader::_followers);
  }

 private:
  void Frame() override {
    const Vec2 push = InputManager::Instance()->GetInput("Player") +
                      Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    // The camera looks along -z, so both axes are mirrored.
    const Vec3 heading = ClampLength({-push.x, 0, -push.y}, 1);
    const Ref<IMovement> legs = Owner().Get<IMovement>();
    legs->GiveDirectionalInputs(heading, Vec3(0), _reach);
    Owner().Get<Animator>()->SetFloat("MoveSpeed", glm::length(heading) * legs->GetMovementSpeed());
    if (push != Vec2(0)) Owner().SetRotation(LookRotation(heading));

    for (const Ref<SceneObject>& follower : _followers) {
      const Vec3 point(Owner().Position().x, follower->Position().y, Owner().Position().z);
      follower->Get<IMovement>()->GiveDirectionalInputs(point, {}, {});
    }
  }

  Vec3 _reach{0};
  std::vector<Ref<SceneObject>> _followers;
};

// Hoses down the nearest crab that it can aim at, and fires only while there is one.
class SampleTurret : public Tessels::Shooting::QuarrowStyleTurretHitscan {
 public:
  static void Describe(Type<SampleTurret>& type) {
    type.Base<QuarrowStyleTurretHitscan>().Field("_splash", &SampleTurret::_splash);
  }

 private:
  void UpdateClosestTarget() override {
    const auto distanceTo = [this](const SceneObject& object) {
      return glm::distance(object.Position(), Owner().Position());
    };
    _currentTarget = nullptr;
    for (const auto& collider :
         Physics::OverlapSphere(Owner().Position(), GetRange(), LayerMask::Of({"Character"}))) {
      SceneObject& candidate = collider->Owner();
      if (!CanAimAt(candidate.Position())) continue;
      if (!_currentTarget || distanceTo(candidate) < distanceTo(*_currentTarget)) _currentTarget = candidate;
    }
    ToggleAutofire(IsFiring());
  }

  void GunHitSomething(const RayHit& hit, const Vec3&) override {
    Instantiate(_splash, hit.point, kNoRotation);
    if (const auto crab = hit.object->GetInParents<SampleCrab>()) crab->TakeHit();
  }

  Template _splash;
};

// Bursts at the end of its range.
class SampleBubble : public Tessels::Shooting::BulletNonPhysics {
  void Destroy() override { Owner().Destroy(); }
};

REGISTER_TYPE(SampleLeader);
REGISTER_TYPE(SampleTurret);
REGISTER_TYPE(SampleBubble);

}  // namespace
}  // namespace Pelorix
