#pragma once

#include "engine/ui/child_layout.h"

namespace Pelorix {

// Lines its children up, downwards or to the right. Each keeps its own size unless told to stretch or grow.
class ListLayout final : public ChildLayout {
 public:
  static void Describe(Type<ListLayout>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

  void Arrange(int axis) override;
  std::optional<float> PreferredSize(int axis) const override;

 private:
  Anchor DefaultAlignment() const override;

  bool RunsAlong(int axis) const { return axis == static_cast<int>(_axis); }
  float GrowthOf(const UiRect& item) const;
  // The spacing, and the items that do not grow.
  float FixedLength(const std::vector<UiRect*>& items, int axis) const;
  void ArrangeAlong(int axis);
  void ArrangeAcross(int axis);

  UiAxis _axis = UiAxis::Vertical;
  float _spacing = 0;
  bool _stretch = false;
  bool _share = false;
  bool _reverse = false;
};

}  // namespace Pelorix
