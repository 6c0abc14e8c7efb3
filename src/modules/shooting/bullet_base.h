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

}  // namespace Pelorix::Tessels::Shooting
