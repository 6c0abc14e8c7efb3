#pragma once

#include "modules/shooting/bullet_base.h"

namespace Pelorix::Tessels::Shooting {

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

}  // namespace Pelorix::Tessels::Shooting
