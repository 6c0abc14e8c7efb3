#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Where positional sounds are heard from. Without one, they all sound as if they were at hand.
class AudioListener : public Component {
 public:
  static void Describe(Type<AudioListener>& type);
  // The one enabled last; empty when there is none.
  static Ref<AudioListener> Current();

  // The direction of the right ear.
  Vec3 Right() const;

 private:
  void Enabling() override;
  void Disabling() override;

  // Whose right is the right ear's, if not this object's: a listener on a character takes the camera's.
  Ref<SceneObject> _facing;
};

}  // namespace Pelorix
