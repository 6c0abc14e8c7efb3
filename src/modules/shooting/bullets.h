#pragma once

#include "engine/scene/component.h"

namespace Pelorix::Tessels::Shooting {

// What a projectile gun launches. The module never destroys a bullet: each kind has to end itself.
class BulletBase : public Component {
 public:
  virtual void Launch(const Vec3& /*dir*/) {}

  float Range = 0;
  float Damage = 0;
};

// Flies straight at a steady speed.
class BulletNonPhysics : public BulletBase {
 public:
  static void Describe(Type<BulletNonPhysics>& type);
  void Launch(const Vec3& dir) override;

 protected:
  // Called in every frame once the range is used up.
  virtual void Destroy() {}

 private:
  void Frame() override;

  float _speed = 0;  // Units a second.
  Vec3 _direction{0};
  bool _launched = false;
  float _distanceTraveled = 0;
};

// Is thrown by a force on its rigid body, and knows no range.
class BulletPhysics : public BulletBase {
 public:
  static void Describe(Type<BulletPhysics>& type);
  void Launch(const Vec3& dir) override;

 private:
  float _launchForce = 0;
};

}  // namespace Pelorix::Tessels::Shooting
