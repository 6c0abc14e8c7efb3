#include "progression/wheel/spin_the_wheel_popup.h"

#include "duels/screens/reward_item.h"
#include "engine/engine.h"
#include "engine/reflect/asset_reference.h"
#include "engine/ui/sprite.h"
#include "framework/audio/audio_manager.h"
#include "framework/common/list_utils.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "menus/ads/rewarded_ad_button.h"
#include "progression/wheel/reward_table.h"

namespace Pelorix {

namespace {

constexpr float kWholeTurn = 360;
constexpr int kTurnsPerSpin = 6;
constexpr float kSpinSeconds = 5;
constexpr double kWindUpSeconds = 1;
constexpr double kCelebrationSeconds = 4;
constexpr float kClickVolumePerSecond = 0.5f;

Quat Turned(float degrees) { return AngleAxis(degrees, kForward); }

// The picture and the number that stand for a reward.
std::pair<GameWrapper::Icon, int> FaceOf(const RewardConfigScriptable& reward) {
  GameWrapper& game = *GameWrapper::Instance();
  if (reward.isMysteryItem) return {game.GetShardPackIconClosedAsync(ShardPackIds::MysteryGift1), 1};
  if (!reward.shardPacks.empty()) {
    return {game.GetShardPackIconClosedAsync(reward.shardPacks.front()), Count(reward.shardPacks)};
  }
  if (const auto currencies = reward.Currencies(); !currencies.empty()) {
    return {game.GetCurrencyIconAsync(currencies.front().first), currencies.front().second};
  }
  if (reward.trophies > 0) return {game.GetPlayerProfileIconAsync(PlayerProfileId::Trophy), reward.trophies};
  if (reward.xp > 0) return {game.GetPlayerProfileIconAsync(PlayerProfileId::PlayerExperience), reward.xp};
  return {GameWrapper::LoadAssetFromReference(std::nullopt), 0};
}

}  // namespace

REGISTER_TYPE(SpinTheWheelPopup);

void SpinTheWheelPopup::Describe(Type<SpinTheWheelPopup>& type) {
  type.Base<PrizePopup>()
      .Field("_rewards", &SpinTheWheelPopup::_rewards)
      .Field("_rewardItemTemplate", &SpinTheWheelPopup::_rewardItemTemplate)
      .Field("_wheelGroup", &SpinTheWheelPopup::_wheelGroup)
      .Field("_rewardItemParent", &SpinTheWheelPopup::_rewardItemParent)
      .Field("_rewardedAdButton", &SpinTheWheelPopup::_rewardedAdButton)
      .Field("_arrow", &SpinTheWheelPopup::_arrow)
      .Field("_arrowRotationLimit", &SpinTheWheelPopup::_arrowRotationLimit)
      .Field("_arrowRotationMultiplier", &SpinTheWheelPopup::_arrowRotationMultiplier)
      .Field("_effectConfetti", &SpinTheWheelPopup::_effectConfetti)
      .Field("_rewardCount", &SpinTheWheelPopup::_rewardCount)
      .Action("OnClickSpin", &SpinTheWheelPopup::OnClickSpin);
}

void SpinTheWheelPopup::Enabling() {
  _effectConfetti->SetActive(false);
  Start(EnableTimer());
  // Being hidden under another popup cut the spin short.
  if (IsClaiming() && !_spinCompleted) StartSpin();
}

void SpinTheWheelPopup::CreateRewards(SpinTheWheelRewardIds rewardIds) {
  _rewardConfig = GameWrapper::Instance()->GetSpinTheWheelRewardConfig(rewardIds);
  if (!_rewardConfig || _rewardConfig->Rewards.empty()) return;
  auto& groups = _rewardConfig->Rewards;
  _rewardSectorSize = kWholeTurn / static_cast<float>(groups.size());
  ListUtils::Shuffle(groups);
  if (const int mystery = _rewardConfig->MysteryItemIndex(); mystery > 0)
    std::swap(groups.front(), groups.at(mystery));

  _winRewardGroupIndex = _rewardConfig->DrawGroupIndex();
  _winReward = groups.at(_winRewardGroupIndex).DrawReward();
  for (int index = 0; index < std::min(_rewardCount, Count(groups)); ++index) {
    CreateReward(index, index == _winRewardGroupIndex ? _winReward : groups.at(index).DrawReward());
  }
  SetWheelAngle(_rewardSectorSize * static_cast<float>(Random::Range(0, Count(groups))));
  AudioManager::Instance()->PlayLootSFX(LootSounds::SpinTheWheelAppear);
}

Task<> SpinTheWheelPopup::CreateReward(int index, RewardIds rewardId) {
  const Ref<RewardItem> tile = co_await PackReward(rewardId);
  if (tile) tile->Owner().SetLocalRotation(Turned(-_rewardSectorSize * static_cast<float>(index)));
}

Task<Ref<RewardItem>> SpinTheWheelPopup::PackReward(RewardIds rewardId) {
  const auto reward = GameWrapper::Instance()->GetRewardConfig(rewardId);
  if (!reward) co_return nullptr;
  const auto [icon, amount] = FaceOf(*reward);
  const Shared<Sprite> sprite = co_await icon;
  if (IsDestroyed()) co_return nullptr;
  const Ref<RewardItem> tile = CreateRewardItem();
  tile->SetSprite(sprite);
  tile->SetText(ToText(amount));
  co_return tile;
}

Ref<RewardItem> SpinTheWheelPopup::CreateRewardItem() {
  return Instantiate(_rewardItemTemplate, _rewardItemParent)->Get<RewardItem>();
}

void SpinTheWheelPopup::OnClickSpin() {
  if (_winRewardGroupIndex < 0 || !BeginClaim()) return;
  _rewardedAdButton->SetButtonInteractable(false);
  StartSpin();
}

// Angles grow anticlockwise, and the wheel runs the other way.
void SpinTheWheelPopup::StartSpin() {
  const float winningAngle = _rewardSectorSize * static_cast<float>(_winRewardGroupIndex);
  Start(Spin(Repeat(_wheelAngle, kWholeTurn), winningAngle - kTurnsPerSpin * kWholeTurn, kSpinSeconds));
}

Routine SpinTheWheelPopup::Spin(float fromAngle, float toAngle, float timeDuration) {
  co_await RealSeconds(kWindUpSeconds);
  co_await Turn(fromAngle, toAngle, timeDuration);
  _effectConfetti->SetActive(true);
  AudioManager::Instance()->PlayLootSFX(LootSounds::SpinTheWheelWin);
  co_await RealSeconds(kCelebrationSeconds);
  _effectConfetti->SetActive(false);
  _spinCompleted = true;
  ClaimRewards();
}

Routine SpinTheWheelPopup::Turn(float fromAngle, float toAngle, float timeDuration) {
  const float half = timeDuration / 2;
  for (float time = 0; time < timeDuration; time += GameTime::Delta()) {
    const float progress = SmoothStep(0, 1, time / timeDuration);
    SetWheelAngle(SmoothStep(fromAngle, toAngle, progress));
    _arrow->SetLocalRotation(Turned(PingPong(progress, _arrowRotationLimit) * _arrowRotationMultiplier));
    const float volume = PingPong(time * SmoothStep(0, 1, time / half), half) * kClickVolumePerSecond;
    AudioManager::Instance()->PlayLootSFX(LootSounds::SpinTheWheelClick, volume);
    co_await NextFrame();
  }
  SetWheelAngle(toAngle);
  _arrow->SetLocalRotation(kNoRotation);
}

void SpinTheWheelPopup::SetWheelAngle(float degrees) {
  _wheelAngle = degrees;
  _wheelGroup->SetLocalRotation(Turned(degrees));
}

void SpinTheWheelPopup::ClaimRewards() {
  if (_winReward == RewardIds::None) return Destroy();
  Award(GameWrapper::Instance()->GetRewardConfig(_winReward), "SpinTheWheel");
}

}  // namespace Pelorix
