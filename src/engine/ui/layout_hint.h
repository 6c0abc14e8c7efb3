#pragma once

#include "engine/ui/ui_layout.h"

namespace Pelorix {

// Tells the list or grid above it how to treat this object.
class LayoutHint final : public LayoutController {
 public:
  static void Describe(Type<LayoutHint>& type);
  // Null when the object has no enabled hint.
  static const LayoutHint* On(const SceneObject& object);

  // The layout leaves it where it is.
  bool IsIgnored() const { return _ignore; }
  void SetIgnored(bool ignore);
  // Its share of a list's spare room.
  float Grow() const { return _grow; }

  void Arrange(int) override {}

 private:
  bool _ignore = false;
  float _grow = 0;
};

}  // namespace Pelorix
