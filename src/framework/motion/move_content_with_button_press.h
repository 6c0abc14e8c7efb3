/*
 * Declares the component that shifts content with a button, and holds both the objects to move and
 * the positions to return them to.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Button;

// Sinks a button's label and icon while it is held.
class MoveContentWithButtonPress : public Component {
 public:
  static void Describe(Type<MoveContentWithButtonPress>& type);

  void MoveDown();
  void MoveUp();

 private:
  void Wake() override;
  void FirstFrame() override;

  bool IsInteractable() const;
  std::vector<Ref<SceneObject>> MovedObjects() const;

  bool _autoAddEventTriggers = false;
  bool _autoMoveChildren = false;
  Ref<Button> _button;
  // Distance in local units that each MoveDown takes off along the up axis.
  float _amount = 6;
  std::vector<Ref<SceneObject>> _contents;

  // Filled in the first frame and read by MoveUp.
  std::vector<std::pair<Ref<SceneObject>, Vec3>> _startPositions;
};

}  // namespace Pelorix
