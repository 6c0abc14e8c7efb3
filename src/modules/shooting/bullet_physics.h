#pragma once

#include "modules/shooting/bullet_base.h"

namespace Pelorix::Tessels::Shooting {

// Is thrown by a force on its rigid body, and knows no range.
class BulletPhysics : public BulletBase {
 public:
  static void Describe(Type<BulletPhysics>& type);
  void Launch(const Vec3& dir) override;

 private:
  float _launchForce = 0;
};

}  // namespace Pelorix::Tessels::Shooting
