#pragma once

#include <memory>
#include <vector>

#include "engine/physics/collision_shape.h"
#include "engine/physics/physics_listeners.h"
#include "engine/scene/component.h"

namespace Pelorix {

class PhysicsBody;
struct BodyPose;

// Marks a component that moves its object as one body: the colliders on and below it never meet each other.
class ColliderCarrier {
 public:
  virtual ~ColliderCarrier() = default;
};

// A volume that follows its object. It is solid unless it is a trigger, which only reports what is inside it.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);
  Collider();
  ~Collider() override;

  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  const Vec3& Center() const { return _center; }
  void SetCenter(const Vec3& center);

  // From now on the two pass through each other.
  void Ignore(Collider& other);
  bool Ignores(const Collider& other) const;
  uint32_t LayerBit() const { return uint32_t{1} << (Owner().Layer() & 31); }

  // These three work whether or not the collider is enabled.
  Bounds WorldBounds() const;
  std::vector<Vec3> WorldHullPoints() const;
  std::vector<Vec3> WorldTriangles() const;

 protected:
  // `scale` is the object's world scale.
  virtual CollisionShape Shape(const Vec3& scale) const = 0;
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  friend class RigidBody;

  void Enabling() override;
  void Disabling() override;
  void ParentChanged() override { ShapeChanged(); }

  BodyPose WorldPose() const;
  std::vector<Vec3> ToWorld(std::vector<Vec3> points) const;
  bool IsOwnBody(const Collider& other) const;
  // Makes or moves the body to match the object.
  void UpdateBody();
  // Moves the object to match the body.
  void FollowBody();

  bool _isTrigger = false;
  Vec3 _center{0};

  std::unique_ptr<PhysicsBody> _body;
  Vec3 _bodyScale{1};
  uint32_t _bodyVersion = 0;
  Ref<SceneObject> _carrier;
  std::vector<Ref<Collider>> _ignored;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  const Vec3& Size() const { return _size; }
  void SetSize(const Vec3& size);

 private:
  CollisionShape Shape(const Vec3& scale) const override;

  Vec3 _size{1};
};

class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  CollisionShape Shape(const Vec3& scale) const override;

  float _radius = 0.5f;
};

// Stands along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  static void Describe(Type<CapsuleCollider>& type);

  float Radius() const { return _radius; }
  float Height() const { return _height; }

 private:
  CollisionShape Shape(const Vec3& scale) const override;

  float _radius = 0.5f;
  float _height = 2;  // With both caps.
};

// Takes its form from the TriangleSource on its object. It is for scenery: a RigidBody cannot move it.
class MeshCollider : public Collider {
 public:
  void Check(ContentCheck& check) const override;

 private:
  CollisionShape Shape(const Vec3& scale) const override;
};

}  // namespace Pelorix
