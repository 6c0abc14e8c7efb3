/*
 * Moves the trophy road's screen from the count it showed last to the present one. The first
 * frame, a changed count and the centre button go through CatchUpWith, which replaces the running
 * animation. That animation lays out the steps for both counts, fills the bars that differ one
 * after another, and refreshes the strip where it pauses at a requirement. Each refresh stores its
 * count in the manager, so an interrupted run continues from there.
 */
#include "progression/trophyroad/trophy_road_ui.h"

#include "duels/playsequence/integration_manager.h"
#include "duels/playsequence/scene_names.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/scenes/scene_loader.h"
#include "framework/tutorial/tutorial_config_scriptable.h"
#include "framework/tutorial/tutorial_highlighter.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/menu_handler.h"
#include "progression/trophyroad/trophy_road_cell.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_scroll_view.h"

namespace Pelorix {
namespace {

constexpr double kPauseSeconds = 1;
constexpr float kBarsPerSecond = 1;
constexpr float kHalf = TrophyRoadItemData::kRequirementFill;

TrophyRoadManager& Road() { return *TrophyRoadManager::Instance(); }
const std::vector<TrophyRoadRewardInfo>& Steps() { return Config<TrophyRoadConfigScriptable>()->rewardInfos; }
int TrophyCount() { return PlayerProfileManager::Instance()->GetTrophyCount(); }

// The step that the tutorial is asking the player to claim. Nothing else can be touched then, so the strip
// must not leave it behind.
std::optional<int> HighlightedIndex() {
  for (const TrophyRoadHighlight& highlight : Config<TutorialConfigScriptable>()->TrophyRoadHighlights) {
    // The position in Steps() doubles as the cell index, because the strip's items are laid out
    // from the same list.
    if (highlight.stepId == CurrentTutorialStage() && Road().CanClaimReward(highlight.trophyStepId))
      return std::ranges::find(Steps(), highlight.trophyStepId, &TrophyRoadRewardInfo::id) - Steps().begin();
  }
  return std::nullopt;
}

void AttachHighlighter(TrophyRoadCell& cell, const TrophyRoadHighlight& highlight,
                       std::vector<Ref<SceneObject>> extras) {
  // Each refresh applies the highlights again, so a cell that already has a highlighter is left
  // alone.
  if (cell.Owner().Get<TutorialHighlighter>()) return;
  std::ranges::copy(cell.GetStuffToHighlight(), std::back_inserter(extras));
  const Ref<TutorialHighlighter> highlighter = cell.Owner().Add<TutorialHighlighter>();
  // The stage may outlast the claim, and the cell would then be highlighted again whenever it is recycled.
  const auto retire = [highlighter] {
    if (highlighter) highlighter->DestroyComponent();
  };
  highlighter->Setup(highlight.stepId, highlight.nextStepId, &cell.GetButton()->Owner(), retire, extras);
}

}  // namespace

REGISTER_TYPE(TrophyRoadUI);

void TrophyRoadUI::Describe(Type<TrophyRoadUI>& type) {
  type.Field("_scrollView", &TrophyRoadUI::_scrollView)
      .Field("_childWidth", &TrophyRoadUI::_childWidth)
      .Field("_trophyBubbleLeft", &TrophyRoadUI::_trophyBubbleLeft)
      .Field("_trophyBubbleRight", &TrophyRoadUI::_trophyBubbleRight)
      .Field("_trophyBubbleLeftText", &TrophyRoadUI::_trophyBubbleLeftText)
      .Field("_trophyBubbleRightText", &TrophyRoadUI::_trophyBubbleRightText)
      .Action("OnClickClose", &TrophyRoadUI::OnClickClose)
      .Action("OnClickCenterTrophyRoad", &TrophyRoadUI::OnClickCenterTrophyRoad);
}

void TrophyRoadUI::Enabling() {
  ListenWhileEnabled(MenuHandler::OnOpenMenu, &TrophyRoadUI::OnClickClose);
  ListenWhileEnabled(TrophyRoadManager::OnTrophyCountChanged,
                     [this](int, int newTrophyCount, auto&&...) { CatchUpWith(newTrophyCount); });
  ListenWhileEnabled(IntegrationManager::OnInGameChanged, [this](bool inGame) {
    if (inGame) CloseTrophyRoad("");
  });
  ListenWhileEnabled(_scrollView->onValueChanged, &TrophyRoadUI::OnScrollviewValueChanged);
  _scrollView->HoldAutoClaimsWhile([] { return HighlightedIndex().has_value(); });
  GameBootstrapper::SetPopupScreen(kScreenName);
  OnTrophyRoadOpened.Raise();
}

void TrophyRoadUI::FirstFrame() {
  FitCellsToStrip();
  CatchUpWith(TrophyCount());
}

void TrophyRoadUI::Disabling() {
  if (Application::IsQuitting()) return;
  // The screen may close in the middle of an animation, and the touch guard belongs to the scene
  // loader, so it has to be lifted here.
  GuardTouches(false);
  GameBootstrapper::PopupScreenClosed(kScreenName);
  OnTrophyRoadClosed.Raise();
}

void TrophyRoadUI::FitCellsToStrip() {
  const float width = _scrollView->CellContainer().Size().x;
  // A width of 0 would divide by zero. The interval is a share of the strip: a cell of 100 in a
  // strip of 500 gives 0.2. This runs each frame, so only a changed width sets it.
  if (width > 0 && std::exchange(_stripWidth, width) != width)
    _scrollView->SetCellInterval(_childWidth / width);
}

void TrophyRoadUI::OnClickClose() { CloseTrophyRoad(kMainMenuScene); }

void TrophyRoadUI::OnClickCenterTrophyRoad() { CatchUpWith(TrophyCount()); }

void TrophyRoadUI::CloseTrophyRoad(const std::string& sceneToActivate) {
  // The routine runs on the scene loader, since this component goes away with the scene being
  // unloaded.
  SceneLoader::Instance()->Start(SceneLoader::UnloadScene(TrophyRoadManager::kSceneName));
  if (Scenes::IsLoaded(sceneToActivate)) Scenes::SetActive(sceneToActivate);
}

Ref<TrophyRoadCell> TrophyRoadUI::GetTrophyRoadItem(int index) const {
  return _scrollView->CellAt(index).As<TrophyRoadCell>();
}

TrophyRoadUI::Items TrophyRoadUI::RefreshTrophyRoadItemData(int trophyCount, int maxReachedTrophyCount) {
  Items items = LayOutTrophyRoad(Steps(), trophyCount, maxReachedTrophyCount);
  for (TrophyRoadItemData& item : items)
    item.Claimed = Road().IsTrophyRoadRewardClaimed(item.RewardConfig.id);
  return items;
}

void TrophyRoadUI::RefreshTrophyRoad(const Items& itemData, int trophyCount, bool jumpToLocation) {
  const auto active = std::ranges::find_if(itemData, &TrophyRoadItemData::IsActiveCell);
  _currentlyActiveCellIndex = active == itemData.end() ? 0 : int(active - itemData.begin());
  _scrollView->UpdateData(itemData);
  // A highlighted step wins for scrolling only; _currentlyActiveCellIndex still names the active
  // cell, which the bubbles follow.
  const int index = HighlightedIndex().value_or(_currentlyActiveCellIndex);
  if (jumpToLocation) {
    _scrollView->JumpToCell(index);
  } else {
    _scrollView->SelectCell(index);
  }
  Road().SetDisplayedTrophyCount(trophyCount);
  for (const TrophyRoadHighlight& highlight : Config<TutorialConfigScriptable>()->TrophyRoadHighlights)
    ApplyHighlight(highlight, itemData);
}

// Collects the fill bars of the cells in sight up to the wanted step, to highlight them along with
// it. With cells 3 to 6 in sight and the step at 5, these are the bars of 3, 4 and 5. A step out
// of sight gets no highlighter in this pass.
void TrophyRoadUI::ApplyHighlight(const TrophyRoadHighlight& highlight, const Items& itemData) {
  std::vector<Ref<SceneObject>> bars;
  for (int index = 0; index < Count(itemData); ++index) {
    const Ref<TrophyRoadCell> cell = GetTrophyRoadItem(index);
    if (!cell) continue;
    bars.push_back(cell->GetFillBar());
    const int id = itemData.at(index).RewardConfig.id;
    if (id != highlight.trophyStepId) continue;
    if (Road().CanClaimReward(id)) return AttachHighlighter(*cell, highlight, bars);
    // The tutorial would otherwise wait for the claim of a step that is claimed already, so its
    // stage moves on here.
    if (CurrentTutorialStage() == highlight.stepId && Road().IsTrophyRoadRewardClaimed(id))
      TutorialManager::Instance()->SetTutorialStage(highlight.nextStepId, TrophyRoadManager::kSource,
                                                    "Failsafe");
    return;
  }
}

void TrophyRoadUI::CatchUpWith(int newTrophies) {
  // Two runs would fight over the same bars. If a run from 100 to 300 is stopped while it pauses
  // at a step of 200, the next one starts at 200.
  _catchUp.Stop();
  _catchUp = Start(AnimatedScrollToNewTrophyCount(Road().GetDisplayedTrophyCount(), newTrophies));
}

Routine TrophyRoadUI::AnimatedScrollToNewTrophyCount(int oldTrophies, int newTrophies) {
  const int max = Road().GetMaxTrophiesReached();
  // The best count may have risen although the current one is where it was.
  const int shownMax = oldTrophies == newTrophies ? max : Road().GetDisplayedMaxTrophiesReached();
  const Items oldData = RefreshTrophyRoadItemData(oldTrophies, shownMax);
  const Items newData = RefreshTrophyRoadItemData(newTrophies, max);
  RefreshTrophyRoad(oldData, oldTrophies, true);

  if (oldTrophies != newTrophies) {
    // The tutorial's highlight guards the rest of the screen, and asks for a tap while the boat still sails.
    GuardTouches(!HighlightedIndex());
    co_await RealSeconds(kPauseSeconds);
    const bool ascending = oldTrophies < newTrophies;
    Ref<TrophyRoadCell> marked = GetTrophyRoadItem(_currentlyActiveCellIndex);
    for (int k = 0; k < Count(oldData); ++k) {
      // Cells are walked the way the count moves, forwards for a gain and backwards for a loss.
      const int index = ascending ? k : Count(oldData) - 1 - k;
      const float from = oldData.at(index).ProgressFill;
      const float to = newData.at(index).ProgressFill;
      const Ref<TrophyRoadCell> cell = GetTrophyRoadItem(index);
      if (!cell || from == to) continue;
      if (marked) marked->ToggleTrophyCountIndicator(false);
      marked = cell;
      // Both comparisons are strict, so a bar that starts or ends exactly at kHalf does not pause.
      if (std::min(from, to) < kHalf && kHalf < std::max(from, to)) {
        co_await cell->FillProgressBarAnimated(kHalf, kBarsPerSecond, !ascending);
        co_await PauseAtStep(index, ascending ? shownMax : max, ascending);
      }
      co_await cell->FillProgressBarAnimated(to, kBarsPerSecond, !ascending);
    }
    // Built anew, since steps may have been claimed on the way.
    RefreshTrophyRoad(RefreshTrophyRoadItemData(newTrophies, max), newTrophies, false);
  }
  // Stored only at the end of a run; one that is stopped halfway leaves the older best in place.
  Road().SetDisplayedMaxTrophiesReached(max);
  GuardTouches(false);
}

Routine TrophyRoadUI::PauseAtStep(int index, int shownMax, bool ascending) {
  const TrophyRoadRewardInfo step = Steps().at(index);
  const int count = step.requiredTrophies;
  // The best count shown must not be below the step's own, or the step would not look reached.
  // Going up to a step of 200 with 150 as the shown best gives 200; going down to it with a best
  // of 500 keeps 500.
  RefreshTrophyRoad(RefreshTrophyRoadItemData(count, std::max(count, shownMax)), count, false);
  // The step has just claimed itself, and its popup must take touches.
  if (ascending && step.autoClaim) GuardTouches(false);
  co_await RealSeconds(kPauseSeconds);
}

void TrophyRoadUI::GuardTouches(bool guard) {
  // Acts only on a change, so repeated calls with the same value reach the loader once.
  if (std::exchange(_guardsTouches, guard) != guard) SceneLoader::Instance()->ToggleTouchBlocker(guard);
}

void TrophyRoadUI::OnScrollviewValueChanged() {
  const Ref<TrophyRoadCell> cell = GetTrophyRoadItem(_currentlyActiveCellIndex);
  // A recycled cell has no anchor, so its last one tells on which side it left. In sight, a bubble
  // shows only beyond the edges 0 and 1. Out of sight, the middle decides: a last anchor of 0.8
  // turns on the right bubble.
  if (cell) _currentCellPreviousAnchor = cell->GetAnchor();
  const float anchor = _currentCellPreviousAnchor;
  _trophyBubbleLeft->SetActive(cell ? anchor < 0 : anchor <= 0.5f);
  _trophyBubbleRight->SetActive(cell ? anchor > 1 : anchor > 0.5f);
  _trophyBubbleLeftText->SetText(ToText(TrophyCount()));
  _trophyBubbleRightText->SetText(ToText(TrophyCount()));
}

}  // namespace Pelorix
