#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class AudioTrigger;

NAMED_ENUM(UISounds, ButtonPositivePress1, ButtonPositivePress2, ButtonNegativePress1, ButtonNegativePress2,
           TogglePositive, ToggleNegative, Notification1, Notification2, Notification3);

NAMED_ENUM(LootSounds, ChestAppear, ChestOpen, RewardCoins, RewardEnergy, RewardDiamond, RewardFinger,
           RewardPlayerCard, SpinTheWheelClick, SpinTheWheelWin, SpinTheWheelAppear, MysteryCardAppear,
           MysteryCardReveal, MysteryGiftAppear, MysteryGiftReveal, MysteryGiftOpening);

struct UISound {
  static void Describe(Type<UISound>& type);

  UISounds sfx{};
  Ref<Pelorix::AudioTrigger> AudioTrigger;
};

struct LootSound {
  static void Describe(Type<LootSound>& type);

  LootSounds sfx{};
  Ref<Pelorix::AudioTrigger> AudioTrigger;
};

// Plays menu and reward sounds by id: every entry with that id, and none while sound effects are off.
class AudioManager : public GenericSingleton<AudioManager> {
 public:
  static void Describe(Type<AudioManager>& type);

  void PlayUISFX(UISounds id);
  void PlayLootSFX(LootSounds id);
  // The volume stays for later plays.
  void PlayLootSFX(LootSounds id, float volume);

 private:
  std::vector<UISound> _uiSounds;
  std::vector<LootSound> _lootSounds;
};

}  // namespace Pelorix
