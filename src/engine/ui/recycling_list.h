#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/scroller.h"

namespace Pelorix {

// The untyped part of RecyclingCell<>.
class RecyclingCellBase : public UiComponent {
 public:
  // Of the item that it shows; -1 while it waits in the pool.
  int Index() const { return _index; }

  // Once, before it gets its first item: the place to wire its buttons.
  virtual void Initialize() {}
  // 0..1 across the list, and beyond that just outside it. By default the cell is anchored there.
  virtual void UpdatePosition(float position);

 protected:
  UiAxis ScrollAxis() const { return _axis; }

 private:
  friend class RecyclingListBase;

  int _index = -1;
  UiAxis _axis = UiAxis::Horizontal;
};

// The untyped part of RecyclingList<>. A derived class's Describe names this as its base.
class RecyclingListBase : public UiComponent {
 public:
  static void Describe(Type<RecyclingListBase>& type);

  UiRect& CellContainer() const { return *_cellContainer; }
  // From one cell to the next, as a share of the container's length.
  void SetCellInterval(float interval);

 protected:
  // Once, before the first cell is made.
  virtual void Initialize() {}

  Scroller& GetScroller() const { return *_scroller; }
  void SetItemCount(int count);
  // Lays the cells out for the scroller's position. It follows the scroller by itself.
  void Relayout();
  // Sends the visible cells their items again.
  void Refresh();
  Ref<RecyclingCellBase> CellShowing(int index) const;

 private:
  virtual void Adopt(RecyclingCellBase& cell) = 0;
  virtual void Fill(RecyclingCellBase& cell) = 0;

  void Show(int index);
  Ref<RecyclingCellBase> FreeCell();

  Ref<Scroller> _scroller;
  Template _cellTemplate;
  Ref<UiRect> _cellContainer;
  float _cellInterval = 0.25f;
  // Where in 0..1 the item at the scroller's position stands.
  float _scrollOffset = 0.5f;

  bool _initialized = false;
  int _itemCount = 0;
  std::vector<Ref<RecyclingCellBase>> _pool;
};

// One pooled cell of a RecyclingList, on the root of its template.
template <class Item, class SharedContext>
class RecyclingCell : public RecyclingCellBase {
 public:
  virtual void UpdateContent(const Item& item) = 0;

  // What the list and all its cells share. It is set before Initialize.
  std::shared_ptr<SharedContext> Context;
};

// A strip of any number of items, shown by the few cells that are in sight.
template <class Item, class SharedContext>
class RecyclingList : public RecyclingListBase {
 public:
  using Cell = RecyclingCell<Item, SharedContext>;

  // Empty when the item is out of sight.
  Ref<Cell> CellAt(int index) const { return CellShowing(index).template As<Cell>(); }

 protected:
  void SetItems(std::vector<Item> items) {
    _items = std::move(items);
    SetItemCount(static_cast<int>(_items.size()));
  }
  // For changing items in place; their number changes only through SetItems.
  std::vector<Item>& Items() { return _items; }

  const std::shared_ptr<SharedContext> Context = std::make_shared<SharedContext>();

 private:
  void Adopt(RecyclingCellBase& cell) final { dynamic_cast<Cell&>(cell).Context = Context; }
  // A copy, because the cell may do something that replaces the items.
  void Fill(RecyclingCellBase& cell) final {
    static_cast<Cell&>(cell).UpdateContent(Item(_items.at(cell.Index())));
  }

  std::vector<Item> _items;
};

}  // namespace Pelorix
