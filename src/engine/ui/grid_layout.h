#pragma once

#include "engine/ui/child_layout.h"

namespace Pelorix {

// Sets its children into cells of one size, row by row or column by column, from the top left.
class GridLayout final : public ChildLayout {
 public:
  static void Describe(Type<GridLayout>& type);

  UiAxis StartAxis() const { return _startAxis; }
  void SetStartAxis(UiAxis axis);
  const Vec2& CellSize() const { return _cell; }
  void SetCellSize(const Vec2& size);
  // 0 means as many as fit.
  void SetColumns(int columns);

  void Arrange(int axis) override;
  std::optional<float> PreferredSize(int axis) const override;

 private:
  // How many columns and rows so many items take.
  glm::ivec2 Shape(int count) const;
  float LengthOf(int axis, int cells) const;

  Vec2 _cell{100};
  Vec2 _spacing{0};
  int _columns = 0;
  int _rows = 0;
  UiAxis _startAxis = UiAxis::Horizontal;
  bool _alignLastLine = false;
};

}  // namespace Pelorix
