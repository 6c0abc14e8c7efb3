#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collision_shape.h"

// Bullet, wrapped, for the engine alone. Game code asks `Physics`, which first brings the bodies up to date.
namespace Pelorix {

class Collider;

struct BodyPose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  bool operator==(const BodyPose&) const = default;
};

struct BodyMotion {
  float mass = 0;  // 0 is a body that only moves when it is placed.
  bool freezeRotation = false;
  Vec3 velocity{0};
};

struct BodyHit {
  Collider* collider;
  Vec3 point;
  Vec3 normal;
  float distance;
};

// `normal` points from the second collider to the first.
struct BodyContact {
  Collider* first;
  Collider* second;
  Vec3 point;
  Vec3 normal;
};

// A collider's presence in the simulation, for as long as this exists.
class PhysicsBody {
 public:
  PhysicsBody(Collider& owner, const CollisionShape& shape, const BodyPose& pose, bool isTrigger);
  ~PhysicsBody();

  void Place(const BodyPose& pose);
  BodyPose Pose() const;
  void SetMotion(const BodyMotion& motion);
  Vec3 Velocity() const;
  // The solid colliders, meshes aside, that reach into this one.
  std::vector<Collider*> Intruders();

 private:
  struct Parts;

  void Join();

  std::unique_ptr<Parts> _parts;
  bool _isTrigger;
  BodyMotion _motion;
};

// Queries see solid colliders only.
namespace PhysicsBackend {

// Moves the bodies that have mass, and tells what they touch.
std::vector<BodyContact> Step(float seconds);
// Nearest first. `radius` 0 casts a ray. What the cast starts inside is not hit.
std::vector<BodyHit> Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layers);
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layers);

}  // namespace PhysicsBackend
}  // namespace Pelorix
