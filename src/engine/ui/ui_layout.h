#pragma once

#include <optional>

#include "engine/ui/ui_component.h"

// Axis 0 is x and 1 is y throughout.
namespace Pelorix {

// A component that knows how large its object would like to be.
class SizeSource {
 public:
  virtual ~SizeSource() = default;

  // A height is asked for once the widths are set. Nothing when it has no wish along this axis.
  virtual std::optional<float> PreferredSize(int axis) const = 0;
  // Of several on one object, the highest with a wish decides. Graphics have 0.
  virtual int SizePriority() const { return 0; }
};

// Sets the rectangle of its own object or those of its children. It runs again when its object is resized,
// its children change, or anything in an unbroken chain of layouts below it does.
class LayoutController : public UiComponent {
 public:
  // All widths of a chain are arranged from the top down, then all heights.
  virtual void Arrange(int axis) = 0;
  // Those that size their own object run before those that place its children.
  virtual bool SizesOwnRect() const { return false; }

 protected:
  // Call after a setting has changed.
  void LayoutChanged();

  // A class that overrides these calls them too.
  void Enabling() override { LayoutChanged(); }
  void Disabling() override { LayoutChanged(); }
  void ChildrenChanged() override { LayoutChanged(); }
};

class UiLayout {
 public:
  // Says that the object's size or preferred size has changed.
  static void MarkDirty(SceneObject& object);
  // Arranges what is dirty. It runs before first-frame hooks and before drawing; call it to read a laid-out
  // position sooner.
  static void Flush();
  // What the object's enabled size sources ask for, if any does.
  static std::optional<float> PreferredSize(const SceneObject& object, int axis);
};

}  // namespace Pelorix
