#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/reflect/asset.h"

namespace Pelorix {
class Animator;
class SceneObject;
}  // namespace Pelorix

namespace Pelorix::Tessels::Merge {

class IMergeCellObject;
class MergeItemConfigScriptable;

// A place on the board: x is the row, counted from the bottom, and y the column, counted from the left.
struct GridPosition {
  static void Describe(Type<GridPosition>& type);
  bool operator==(const GridPosition&) const = default;

  int x = 0;
  int y = 0;
};

// A cell of the board's grid. What it holds is kept by its cell object.
class IMergeCell {
 public:
  virtual ~IMergeCell() = default;

  virtual GridPosition GridCoordinate() const = 0;
  virtual void SetGridCoordinate(GridPosition coordinate) = 0;
  virtual Ref<IMergeCellObject> MergeCellObject() const = 0;
  virtual void SetMergeCellObject(const Ref<IMergeCellObject>& cellObject) = 0;
  // "[2, 3]"
  virtual std::string CoordToString() const = 0;
  // Only the piece counts: a configuration may linger after it.
  virtual bool isEmpty() const = 0;
};

using CellHandle = Shared<IMergeCell>;

// What shows an item.
class IMergePiece {
 public:
  virtual ~IMergePiece() = default;

  virtual Ref<SceneObject> Piece() const = 0;
  virtual Ref<Animator> GetAnimator() const = 0;
};

// What stands for a cell on screen. It owns its piece and its working copy of the item's configuration.
class IMergeCellObject {
 public:
  virtual ~IMergeCellObject() = default;

  virtual Ref<IMergePiece> GetMergePiece() const = 0;
  virtual void SetMergePiece(const Ref<IMergePiece>& piece) = 0;
  virtual CellHandle Cell() const = 0;
  virtual void SetCell(const CellHandle& cell) = 0;
  virtual Shared<MergeItemConfigScriptable> ItemConfig() const = 0;
  virtual void SetItemConfig(const Shared<MergeItemConfigScriptable>& config) = 0;
  virtual Ref<Animator> GetAnimator() const = 0;
  virtual Vec3 WorldPosition() const = 0;
  // Destroys the piece and leaves the configuration.
  virtual void DestroyMergeObject() = 0;
};

// A cell of a flat, rectangular board.
class MergeCell2D final : public IMergeCell {
 public:
  GridPosition GridCoordinate() const override { return _coordinate; }
  void SetGridCoordinate(GridPosition coordinate) override { _coordinate = coordinate; }
  Ref<IMergeCellObject> MergeCellObject() const override { return _cellObject; }
  void SetMergeCellObject(const Ref<IMergeCellObject>& cellObject) override { _cellObject = cellObject; }
  std::string CoordToString() const override;
  bool isEmpty() const override { return !_cellObject || !_cellObject->GetMergePiece(); }

 private:
  GridPosition _coordinate;
  Ref<IMergeCellObject> _cellObject;
};

}  // namespace Pelorix::Tessels::Merge
