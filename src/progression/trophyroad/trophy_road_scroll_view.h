#pragma once

#include "engine/ui/recycling_list.h"
#include "progression/trophyroad/trophy_road_item_data.h"

namespace Pelorix {

// The strip of the trophy road's steps. Selecting a cell only brings it to the middle.
class TrophyRoadScrollView final : public RecyclingList<TrophyRoadItemData, TrophyRoadContext> {
 public:
  void UpdateData(std::vector<TrophyRoadItemData> items) { SetItems(std::move(items)); }
  // These two ignore an index that is selected already, or that has no item.
  void SelectCell(int index);
  void JumpToCell(int index) { ScrollToCell(index, 0); }
  void HoldAutoClaimsWhile(std::function<bool()> test) { Context->HoldsAutoClaims = std::move(test); }

  // With the position in cells, after they have been laid out for it.
  Event<float> onValueChanged;

 private:
  void Initialize() override;
  void ScrollToCell(int index, float seconds);
  void UpdateSelection(int index);
  void OnCellRewardClaimed(int id);
  void OnScrollerValueChanged(float position) { onValueChanged.Raise(position); }
};

}  // namespace Pelorix
