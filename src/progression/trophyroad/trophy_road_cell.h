#pragma once

#include <optional>

#include "engine/scene/task.h"
#include "engine/ui/recycling_list.h"
#include "progression/trophyroad/trophy_road_item_data.h"

namespace Pelorix {

class Button;
class Image;
class Text;

// One step of the trophy road: its reward, its stretch of the bar, and the button that claims it.
class TrophyRoadCell final : public RecyclingCell<TrophyRoadItemData, TrophyRoadContext> {
 public:
  static void Describe(Type<TrophyRoadCell>& type);

  void Initialize() override;
  // This claims a step that claims itself.
  void UpdateContent(const TrophyRoadItemData& itemData) override;
  void UpdatePosition(float position) override;
  // 0..1 while the cell's middle is in sight.
  float GetAnchor() const { return Area().AnchorMin().x; }

  void ToggleTrophyCountIndicator(bool visible);
  // A speed of 1 fills the bar in a second.
  Routine FillProgressBarAnimated(float targetFill, float fillSpeed, bool reverse);

  // For the tutorial.
  Ref<Button> GetButton() const { return claimButton; }
  Ref<SceneObject> GetFillBar() const;
  std::vector<Ref<SceneObject>> GetStuffToHighlight() const;

 private:
  void ClaimCell();
  void UpdateStatus();
  void ShowStatus(const Shared<Sprite>& sprite, bool canClaim);
  Task<> LoadIcon(int id);
  void SetProgressFill(float fillAmount);
  void UpdateTrophyCountIndicatorPosition();

  Ref<Text> trophyText;
  Ref<Text> rewardText;
  Ref<Image> rewardBackgroundImage;
  Shared<Sprite> rewardBackgroundSprite;
  Shared<Sprite> rewardBackgroundSpriteNext;
  Ref<Image> currentTrophiesFillBar;
  Ref<Image> bestReachedFillBar;
  Ref<Image> rewardImage;
  Ref<Image> statusImage;
  Shared<Sprite> statusSpriteLocked;
  Shared<Sprite> statusSpriteUnlocked;
  Shared<Sprite> statusSpriteClaimed;
  Ref<Button> rewardButton;
  Ref<Button> claimButton;
  Ref<UiRect> currentTrophiesIndicator;
  Ref<Button> _indicatorButton;
  Ref<Text> currentTrophiesIndicatorText;
  // Shown along with the claim button.
  Ref<SceneObject> _claimableEffect;
  // Shrinks from the middle of the strip to this scale at its ends.
  Ref<SceneObject> _showcase;
  float _showcaseEdgeScale = 1;

  TrophyRoadItemData _itemData;
  // The step whose icon is shown, or on its way.
  std::optional<int> _rewardImageId;
  // Cancels the load of an icon that a recycled cell no longer wants.
  CancellationToken _rewardImageLoad;
};

}  // namespace Pelorix
