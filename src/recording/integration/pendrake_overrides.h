#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

// An author's notes on what of an object is worth recording. The recorder does not consult them.
class PendrakeOverrides : public Component {
 public:
  static void Describe(Type<PendrakeOverrides>& type);

  bool doNotRecord = false;
  bool recordPositionX = true, recordPositionY = true, recordPositionZ = true;
  bool recordRotationX = true, recordRotationY = true, recordRotationZ = true;
  bool recordScaleX = true, recordScaleY = true, recordScaleZ = true;
  bool recordOnlyFirstFrame = false;
};

// Marks a button whose presses are worth recording; it does nothing itself.
class RecordableButtonEventAdder : public Component {};

}  // namespace Pelorix
