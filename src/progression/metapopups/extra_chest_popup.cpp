/*
 * Looks up one fixed reward when enabled, and awards it when ClaimReward runs.
 */
#include "progression/metapopups/extra_chest_popup.h"

#include "engine/engine.h"
#include "framework/audio/audio_manager.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {

REGISTER_TYPE(ExtraChestPopup);

void ExtraChestPopup::Describe(Type<ExtraChestPopup>& type) {
  type.Base<PrizePopup>().Action("ClaimReward", &ExtraChestPopup::ClaimReward);
}

void ExtraChestPopup::Enabling() {
  _rewardConfig = GameWrapper::Instance()->GetRewardConfig(RewardIds::ExtraChestReward1);
  // Without a config there is neither sound nor timer, and ClaimReward awards nothing.
  if (!_rewardConfig) return;
  AudioManager::Instance()->PlayLootSFX(LootSounds::MysteryGiftAppear);
  Start(EnableTimer());
}

Task<> ExtraChestPopup::ClaimReward() {
  // The config is tested first, so no claim begins without a reward.
  if (_rewardConfig && BeginClaim()) co_await Award(_rewardConfig, "ExtraChest");
}

}  // namespace Pelorix
