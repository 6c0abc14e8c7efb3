#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Animator;
class Rod;

// Has the player's figure aim, reel and cheer along with the rod. Walking and the throw are the avatar's own.
class AnglerPoses : public Component {
 public:
  static void Describe(Type<AnglerPoses>& type);

 private:
  void Enabling() override;
  void Frame() override;
  void PutRodUp();

  Ref<Animator> _animator;
  Ref<Rod> _rod;
};

}  // namespace Pelorix
