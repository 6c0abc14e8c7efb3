/*
 * Ties cells, scroller and item data together: a click scrolls, the scroller reports the new
 * selection, and a changed selection redraws the cells.
 */
#include "progression/trophyroad/trophy_road_scroll_view.h"

#include "engine/reflect/type.h"

namespace Pelorix {
namespace {

constexpr float kScrollSeconds = 0.35f;

}  // namespace

REGISTER_TYPE(TrophyRoadScrollView);

void TrophyRoadScrollView::Initialize() {
  Context->OnCellClicked = [this](int index) { SelectCell(index); };
  Context->OnCellRewardClaimed = [this](int id) { OnCellRewardClaimed(id); };
  Listen(GetScroller().OnPositionChanged, &TrophyRoadScrollView::OnScrollerValueChanged);
  Listen(GetScroller().OnSelectionChanged, &TrophyRoadScrollView::UpdateSelection);
}

void TrophyRoadScrollView::SelectCell(int index) { ScrollToCell(index, kScrollSeconds); }

void TrophyRoadScrollView::ScrollToCell(int index, float seconds) {
  if (index < 0 || index >= Count(Items()) || index == Context->SelectedIndex) return;
  GetScroller().ScrollTo(index, seconds, Ease::OutCubic);
}

void TrophyRoadScrollView::UpdateSelection(int index) {
  // The new index is stored before Refresh, so the cells are redrawn with it.
  if (std::exchange(Context->SelectedIndex, index) != index) Refresh();
}

void TrophyRoadScrollView::OnCellRewardClaimed(int id) {
  for (TrophyRoadItemData& item : Items()) {
    // Cells are recycled, so the claim has to be kept in the item, or a cell bound to it later
    // would show the step as unclaimed.
    if (item.RewardConfig.id == id) item.Claimed = true;
  }
}

}  // namespace Pelorix
