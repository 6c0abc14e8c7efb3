#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// Shows a part of a list, such as a speech bubble, only while the whole of it lies inside the list's view, so
// that its words are never cut at the view's edge. It comes back as it scrolls into view. Put it on an always
// active parent of the part.
class WholeInView : public Component {
 public:
  static void Describe(Type<WholeInView>& type);

 private:
  void LateFrame() override;

  Ref<SceneObject> _part;
  // What clips the list.
  Ref<SceneObject> _view;
};

}  // namespace Pelorix
