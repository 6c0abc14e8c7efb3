#pragma once

#include "engine/core/date_time.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class PopupOpener;
class RewardedAdButton;
class Sprite;
class Text;
class TimedChest;

enum class ChestSlotStatus { Empty, Waiting, Unlocking, Claimable };

// One place in the chest row. It shows its chest and opens the chest's popup; it never changes a chest.
class TimedChestSlot : public Component {
 public:
  // With the slot, when its popup opens and when that goes away.
  static inline Event<int> OnSlotClicked;
  static inline Event<int> OnSlotClosed;

  static void Describe(Type<TimedChestSlot>& type);
  // "2h5m", "5m30s" or "45s"; empty below a second.
  static std::string GetFormattedTimerText(float timeLeftSeconds);

  void SetChestData(Shared<TimedChest> chest);
  void StartUnlocking();
  void SetClaimable();
  void HideUnlockBadge() const;
  void UpdateUnlockBadgeState() const;
  void OnClickSlot();

  int ChestSlotId = 0;

 private:
  void Enabling() override;
  void Disabling() override;

  void Refresh();
  void HideAllElements();
  void SetEmpty();
  void SetWaiting();
  void SetUnlocking();
  void ShowChest(ChestSlotStatus status, const Shared<Sprite>& bottomTextBackground);
  void ShowTimeAndPrice(TimeSpan left) const;
  Routine Countdown();
  void Highlight(int slot) const;
  void StopHighlight(int slot) const;

  Ref<Image> _backGroundImage;
  Ref<Image> _chestImage;
  Ref<Image> _bottomTextBackgroundImage;
  Ref<Image> _unlockPriceImage;
  Ref<SceneObject> _timerView;
  Ref<SceneObject> _unlockBadge;
  Ref<SceneObject> _highlight;
  // Shown behind a chest that is ready.
  Ref<SceneObject> _claimableEffect;
  Ref<Text> _bottomTextLeft;
  Ref<Text> _bottomTextRight;
  Ref<Text> _timerText;
  Ref<Text> _slotText;
  Ref<Text> _unlockPriceText;
  Shared<Sprite> _backgroundClaimableSprite;
  Shared<Sprite> _backgroundNormalSprite;
  Shared<Sprite> _bottomTextBackgroundNormalSprite;
  Shared<Sprite> _bottomTextBackgroundClaimableSprite;
  Shared<Sprite> _bottomTextBackgroundUnlockSprite;
  Shared<Sprite> _emptyChestSprite;
  Ref<PopupOpener> _popupOpener;
  Ref<RewardedAdButton> _rewardedAdButton;

  Shared<TimedChest> _timedChest;
  ChestSlotStatus _slotStatus = ChestSlotStatus::Empty;
};

}  // namespace Pelorix
