/*
 * Fills a recycled list cell from its item data and turns clicks into selections and claims.
 * UpdateContent sets the widgets and ends in UpdateStatus, which shows the step as locked, claimed
 * or claimable, or raises the claim button's click for a step that claims itself. That click has
 * two listeners: one claims through TrophyRoadManager, the other reports to the strip through the
 * shared Context. Icons load asynchronously, and a load is cancelled once the cell moves on to
 * another step. The bar and its trophy indicator move together, both at once and when animated.
 */
#include "progression/trophyroad/trophy_road_cell.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"
#include "progression/trophyroad/trophy_road_reward_popup.h"

namespace Pelorix {

REGISTER_TYPE(TrophyRoadCell);

void TrophyRoadCell::Describe(Type<TrophyRoadCell>& type) {
  type.Field("trophyText", &TrophyRoadCell::trophyText)
      .Field("rewardText", &TrophyRoadCell::rewardText)
      .Field("rewardBackgroundImage", &TrophyRoadCell::rewardBackgroundImage)
      .Field("rewardBackgroundSprite", &TrophyRoadCell::rewardBackgroundSprite)
      .Field("rewardBackgroundSpriteNext", &TrophyRoadCell::rewardBackgroundSpriteNext)
      .Field("currentTrophiesFillBar", &TrophyRoadCell::currentTrophiesFillBar)
      .Field("bestReachedFillBar", &TrophyRoadCell::bestReachedFillBar)
      .Field("rewardImage", &TrophyRoadCell::rewardImage)
      .Field("statusImage", &TrophyRoadCell::statusImage)
      .Field("statusSpriteLocked", &TrophyRoadCell::statusSpriteLocked)
      .Field("statusSpriteUnlocked", &TrophyRoadCell::statusSpriteUnlocked)
      .Field("statusSpriteClaimed", &TrophyRoadCell::statusSpriteClaimed)
      .Field("rewardButton", &TrophyRoadCell::rewardButton)
      .Field("claimButton", &TrophyRoadCell::claimButton)
      .Field("currentTrophiesIndicator", &TrophyRoadCell::currentTrophiesIndicator)
      .Optional("_indicatorButton", &TrophyRoadCell::_indicatorButton)
      .Field("currentTrophiesIndicatorText", &TrophyRoadCell::currentTrophiesIndicatorText)
      .Field("_claimableEffect", &TrophyRoadCell::_claimableEffect)
      .Field("_showcase", &TrophyRoadCell::_showcase)
      .Field("_showcaseEdgeScale", &TrophyRoadCell::_showcaseEdgeScale);
}

void TrophyRoadCell::Initialize() {
  // Index() is read at the click, not here, because a recycled cell stands for different steps
  // over time. The claim listener below reads the step's id late for the same reason.
  const auto select = [this] { Context->OnCellClicked(Index()); };
  Listen(rewardButton->OnClick, select);
  // The field is optional, so a cell may come without this button.
  if (_indicatorButton) Listen(_indicatorButton->OnClick, select);
  Listen(claimButton->OnClick, &TrophyRoadCell::ClaimCell);
  Listen(claimButton->OnClick, [this] { Context->OnCellRewardClaimed(_itemData.RewardConfig.id); });
}

void TrophyRoadCell::UpdateContent(const TrophyRoadItemData& itemData) {
  _itemData = itemData;
  const TrophyRoadRewardInfo& step = itemData.RewardConfig;
  rewardText->SetText(WithParagraphs(step.rewardText));
  trophyText->SetText(ToText(step.requiredTrophies));
  // A cell is also updated while it keeps its step. Loading only on a change of step spares the
  // icon a reload and the moment in which it is hidden.
  if (_rewardImageId != step.id) LoadIcon(step.id);
  rewardBackgroundImage->SetSprite(itemData.IsNext ? rewardBackgroundSpriteNext : rewardBackgroundSprite);
  bestReachedFillBar->SetFillAmount(itemData.BestReachedFill);
  SetProgressFill(itemData.ProgressFill);
  currentTrophiesIndicatorText->SetText(ToText(itemData.CurrentTrophies));
  ToggleTrophyCountIndicator(itemData.IsActiveCell);
  // Has to come last: it may raise the claim click, whose listeners read `_itemData` and set the
  // status images.
  UpdateStatus();
}

Task<> TrophyRoadCell::LoadIcon(int id) {
  // Set before the wait, so that another update for the same step does not start a second load.
  _rewardImageId = id;
  _rewardImageLoad.Cancel();
  _rewardImageLoad = CancellationToken::Create();
  // The coroutine keeps its own token, since a later call replaces the member while this one is
  // still waiting.
  const CancellationToken token = _rewardImageLoad;
  // Hides the previous step's icon until the new one is there.
  rewardImage->SetEnabled(false);
  const SpriteReference* reference = Config<TrophyRoadConfigScriptable>()->TryGetRewardIconAssetReference(id);
  Shared<Sprite> sprite;
  try {
    if (reference) sprite = co_await GameWrapper::LoadAssetFromReferenceCancelable(*reference, token);
  } catch (const TaskCancelled&) {
    // A newer load has taken over the image, so this one must leave it alone.
    co_return;
  }
  // The cell may have been destroyed during the wait, and its widgets must not be touched then.
  if (IsDestroyed()) co_return;
  rewardImage->SetSprite(sprite);
  // Without a reference or a sprite the image stays hidden.
  rewardImage->SetEnabled(bool(sprite));
}

void TrophyRoadCell::UpdateStatus() {
  // Compares the best count, not the current one, so a step stays reached after trophies are lost.
  if (_itemData.ReachedTrophyCount < _itemData.RewardConfig.requiredTrophies)
    return ShowStatus(statusSpriteLocked, false);
  if (_itemData.Claimed) return ShowStatus(statusSpriteClaimed, false);
  const bool held = Context->HoldsAutoClaims && Context->HoldsAutoClaims();
  // Takes the same path as a tap on the button. ClaimCell sets the status afterwards, so nothing
  // is shown here. While claims are held, the step falls through and can be claimed by hand.
  if (_itemData.RewardConfig.autoClaim && !held) return claimButton->OnClick.Raise();
  ShowStatus(statusSpriteUnlocked, true);
}

void TrophyRoadCell::ShowStatus(const Shared<Sprite>& sprite, bool canClaim) {
  statusImage->SetSprite(sprite);
  claimButton->Owner().SetActive(canClaim);
  _claimableEffect->SetActive(canClaim);
}

void TrophyRoadCell::ClaimCell() {
  const Ref<TrophyRoadManager> road = TrophyRoadManager::Instance();
  const int id = _itemData.RewardConfig.id;
  if (road->CanClaimReward(id)) road->ClaimReward(id, TrophyRoadManager::kSource, "ClaimButton");
  // Asks the manager, because `_itemData` is a copy from before the claim.
  ShowStatus(road->IsTrophyRoadRewardClaimed(id) ? statusSpriteClaimed : statusSpriteLocked, false);
}

void TrophyRoadCell::UpdatePosition(float position) {
  RecyclingCell::UpdatePosition(position);
  // 0 in the middle of the strip and 1 at its ends or beyond. With an edge scale of 0.8, position
  // 0.5 gives a scale of 1, 0.25 gives 0.9, and 0 gives 0.8.
  const float offCentre = std::min(std::abs(2 * position - 1), 1.0f);
  _showcase->SetLocalScale(Vec3(Lerp(1.0f, _showcaseEdgeScale, Eased(Ease::InOutSine, offCentre))));
}

void TrophyRoadCell::SetProgressFill(float fillAmount) {
  currentTrophiesFillBar->SetFillAmount(fillAmount);
  UpdateTrophyCountIndicatorPosition();
}

void TrophyRoadCell::UpdateTrophyCountIndicatorPosition() {
  // Equal minimum and maximum anchors pin the indicator to the end of the filled part. Its height
  // is kept.
  const Vec2 anchor(currentTrophiesFillBar->FillAmount(), currentTrophiesIndicator->AnchorMin().y);
  currentTrophiesIndicator->SetAnchors(anchor, anchor);
}

void TrophyRoadCell::ToggleTrophyCountIndicator(bool visible) {
  currentTrophiesIndicator->Owner().SetActive(visible);
}

// `fillSpeed` must be above 0 in both directions, as `reverse` supplies the sign. With 0 the loop
// would not end.
Routine TrophyRoadCell::FillProgressBarAnimated(float targetFill, float fillSpeed, bool reverse) {
  constexpr float kHalf = TrophyRoadItemData::kRequirementFill;
  const float direction = reverse ? -1 : 1;
  const auto remaining = [=, this] {
    // The sign makes this positive while there is way to go in either direction. A bar at its
    // target or past it returns below, before the indicator is switched on.
    return (targetFill - currentTrophiesFillBar->FillAmount()) * direction;
  };
  if (remaining() <= 0) co_return;

  ToggleTrophyCountIndicator(true);
  const int left = _itemData.TrophyLimitLeftBorder;
  const int required = _itemData.RewardConfig.requiredTrophies;
  const float halfWidth =
      float(targetFill <= kHalf ? required - left : _itemData.TrophyLimitRightBorder - required);
  while (remaining() > 0) {
    const float stride = GameTime::Delta() * fillSpeed;
    // The last stride lands exactly on the target, which ends the loop without overshooting: from
    // 0.48 towards 0.5, a stride of 0.03 gives 0.5.
    const float fill =
        stride >= remaining() ? targetFill : currentTrophiesFillBar->FillAmount() + stride * direction;
    SetProgressFill(fill);
    const int count = fill <= kHalf ? left + TruncateToInt(2 * fill * halfWidth)
                                    : required + TruncateToInt(2 * (fill - kHalf) * halfWidth);
    currentTrophiesIndicatorText->SetText(ToText(count));
    co_await NextFrame();
  }
}

Ref<SceneObject> TrophyRoadCell::GetFillBar() const { return &currentTrophiesFillBar->Owner(); }

std::vector<Ref<SceneObject>> TrophyRoadCell::GetStuffToHighlight() const { return {&rewardButton->Owner()}; }

}  // namespace Pelorix
