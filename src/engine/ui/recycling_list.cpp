/*
 * Shows a long row of items with a small pool of cells. The first SetItemCount subscribes to the
 * scroller, whose changes of position then run Relayout: it frees cells that are out of range,
 * fills free ones for the items that came in, and places them. A cell's _index ties it to its
 * item, and no two cells in use share one.
 */
#include "engine/ui/recycling_list.h"

#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

// Bounds the pool at about a hundred cells.
constexpr float kLeastInterval = 0.01f;

}  // namespace

void RecyclingCellBase::UpdatePosition(float position) {
  Vec2 min = Area().AnchorMin(), max = Area().AnchorMax();
  min[static_cast<int>(_axis)] = max[static_cast<int>(_axis)] = position;
  Area().SetAnchors(min, max);
}

void RecyclingListBase::Describe(Type<RecyclingListBase>& type) {
  type.Field("scroller", &RecyclingListBase::_scroller)
      .Field("cellTemplate", &RecyclingListBase::_cellTemplate)
      .Field("cellContainer", &RecyclingListBase::_cellContainer)
      .Field("cellInterval", &RecyclingListBase::_cellInterval)
      .Field("scrollOffset", &RecyclingListBase::_scrollOffset);
}

void RecyclingListBase::SetCellInterval(float interval) {
  // Relayout divides by the interval, so it must stay above zero.
  _cellInterval = std::max(interval, kLeastInterval);
  Relayout();
}

void RecyclingListBase::SetItemCount(int count) {
  if (!std::exchange(_initialized, true)) {
    _scroller->OnPositionChanged.Subscribe(this, &RecyclingListBase::Relayout);
    Initialize();
  }
  // Stored first, so that a Relayout set off by the scroller's own SetItemCount already sees the
  // new count.
  _itemCount = count;
  _scroller->SetItemCount(count);
  Refresh();
}

void RecyclingListBase::Relayout() {
  _scroller->SetItemLength(_cellInterval * _cellContainer->Size()[static_cast<int>(_scroller->Axis())]);
  // One cell more at each end, which may be partly in sight.
  float atStart = _scroller->Position() - _scrollOffset / _cellInterval;
  // With an interval of 0.25, an offset of 0.5 and position 10, atStart is 8 and the items 8 to 12
  // are shown, at 0 to 1.
  int first = std::max(0, FloorToInt(atStart));
  int last = std::min(_itemCount - 1, CeilToInt(atStart + 1 / _cellInterval));
  for (const Ref<RecyclingCellBase>& cell : _pool) {
    // Freed before the loop below, which can then reuse these cells. Those still free after it are
    // switched off.
    if (cell->_index < first || cell->_index > last) cell->_index = -1;
  }
  for (int index = first; index <= last && index < _itemCount; ++index) Show(index);
  for (const Ref<RecyclingCellBase>& cell : _pool) {
    if (cell->_index < 0) cell->Owner().SetActive(false);
  }
}

void RecyclingListBase::Refresh() {
  // Cells that Relayout brings into sight get their items there.
  std::vector<int> shown;
  for (const Ref<RecyclingCellBase>& cell : _pool) shown.push_back(cell->_index);
  std::ranges::sort(shown);
  Relayout();
  // Looked up again by index, because a cell may have changed its item since. A free cell's -1
  // finds nothing.
  for (int index : shown) {
    if (Ref<RecyclingCellBase> cell = CellShowing(index)) Fill(*cell);
  }
}

Ref<RecyclingCellBase> RecyclingListBase::CellShowing(int index) const {
  auto found = std::ranges::find(_pool, index, &RecyclingCellBase::Index);
  return index >= 0 && found != _pool.end() ? *found : nullptr;
}

void RecyclingListBase::Show(int index) {
  Ref<RecyclingCellBase> cell = CellShowing(index);
  if (!cell) {
    cell = FreeCell();
    // Fill reads the index to find the item, so it is set first.
    cell->_index = index;
    cell->Owner().SetActive(true);
    Fill(*cell);
  }
  cell->UpdatePosition(_scrollOffset + (float(index) - _scroller->Position()) * _cellInterval);
}

Ref<RecyclingCellBase> RecyclingListBase::FreeCell() {
  auto free = std::ranges::find(_pool, -1, &RecyclingCellBase::Index);
  if (free != _pool.end()) return *free;
  Ref<RecyclingCellBase> cell = Instantiate(_cellTemplate, _cellContainer->Owner())->Get<RecyclingCellBase>();
  cell->_axis = _scroller->Axis();
  Adopt(*cell);
  _pool.push_back(cell);
  cell->Initialize();
  return cell;
}

}  // namespace Pelorix
