/*
 * Presents a landed fish in timed steps: the fish and its sale value at once, then trophies, then
 * the points counting up, and last the skill bonus. SetData and SetFishAddedToBag have to be
 * called before the panel is enabled, since enabling starts the Present routine that reads them.
 * The bonus is not counted by that routine but by the completion callback of the combo animation
 * that it switches on. Disabling stops all this and puts the widgets back for the next fish.
 */
#include "fishing/minigame/catch_panel.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/audio/fishing_game_audio_manager.h"
#include "fishing/fish/fish.h"
#include "fishing/hud/record_item_stats.h"
#include "fishing/state/fishing_game_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/tweens/tween_object.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/settings/game_settings_manager.h"

namespace Pelorix {

namespace {

constexpr float kUnearnedBadgeAlpha = 0.25f;
constexpr float kStepSeconds = 0.5f;
constexpr int kMostTrophyParticles = 25;

// A badge that was not earned stays on the card, faded and at full size, instead of being
// animated.
void ShowBadge(TweenObject& badge, bool earned) {
  if (earned) return badge.Animate();
  badge.GetCanvasGroup()->SetAlpha(kUnearnedBadgeAlpha);
  badge.Owner().SetLocalScale(Vec3(1));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
// The icon stays disabled until its sprite is in place, and for good if loading it fails.
Task<> ShowSpecies(Ref<Image> icon, FishIds species) {
  icon->SetEnabled(false);
  if (co_await ShowIcon(icon, FishingGameManager::Instance()->GetFishIconAsync(species))) {
    icon->SetEnabled(true);
  }
}

}  // namespace

REGISTER_TYPE(CatchPanel);

void CatchPanel::Describe(Type<CatchPanel>& type) {
  type.Field("_icon", &CatchPanel::_icon)
      .Field("_dailyCatchBadge", &CatchPanel::_dailyCatchBadge)
      .Field("_highScoreBadge", &CatchPanel::_highScoreBadge)
      .Field("_newCatchBadge", &CatchPanel::_newCatchBadge)
      .Field("_rarityValueText", &CatchPanel::_rarityValueText)
      .Field("_weightValueText", &CatchPanel::_weightValueText)
      .Field("_comboInfo", &CatchPanel::_comboInfo)
      .Field("_comboValueText", &CatchPanel::_comboValueText)
      .Field("_itemStats", &CatchPanel::_itemStats)
      .Field("_pointsValueText", &CatchPanel::_pointsValueText)
      .Field("_saleValueHolder", &CatchPanel::_saleValueHolder)
      .Field("_saleValueText", &CatchPanel::_saleValueText)
      .Field("_saleValueWarningText", &CatchPanel::_saleValueWarningText)
      .Field("_dailySalesValueText", &CatchPanel::_dailySalesValueText)
      .Field("_rarityBackground", &CatchPanel::_rarityBackground)
      .Field("_rarityColors", &CatchPanel::_rarityColors);
}

void CatchPanel::SetData(const Ref<Fish>& fish) {
  _fish = fish;
  _points = fish->GetPoints();
  // Only the part that the bonus adds: 80 points that become 100 with the bonus leave 20 here.
  _skillPoints = fish->GetPointsWithSkillBonus() - _points;
}

void CatchPanel::Enabling() {
  _pointsText = Localize("loc_points");
  // Has to be cleared for each showing, or the next fish's bonus would never be counted.
  _comboInAnimationCompleted = false;
  _comboInfo->OnCompleteAction = [self = Ref<CatchPanel>(this)](TweenObject&) {
    self->OnComboInfoInAnimationCompleted();
  };
  Start(Present());
}

void CatchPanel::Disabling() {
  StopAllRoutines();
  _count.Cancel();
  _comboInfo->ResetToInitState();
  _comboInfo->Owner().SetActive(false);
  for (const auto& badge : {_dailyCatchBadge, _highScoreBadge, _newCatchBadge}) badge->ResetToInitState();
  _icon->SetSprite(nullptr);
  // The flag holds for one showing only. Unless it is set again before the next one, that fish is
  // shown as not bagged, with the full-bag warning.
  _fishAddedToBag = false;
}

Routine CatchPanel::Present() {
  const int trophies = _fish->GetRecordFishStarCountChange();
  ShowFish();
  ShowSaleValue();

  co_await Seconds(1);
  if (trophies > 0) {
    // The particles are capped, not the trophies: a gain of 40 shows 25 particles.
    CurrencyManager::Instance()->ShowCurrencyParticles(
        ParticleShowerIds::Trophies, _itemStats->Owner().Position(), std::min(trophies, kMostTrophyParticles),
        kStepSeconds);
    AudioManager::Instance()->PlayLootSFX(LootSounds::RewardDiamond);
  }

  co_await Seconds(kStepSeconds);
  co_await CountPoints(0, _points);
  // The base count has finished by now, so the bonus count that follows the combo animation starts
  // from the number on display. Without a bonus the combo stays hidden and the presentation ends
  // here.
  if (_skillPoints > 0) _comboInfo->Owner().SetActive(true);
}

void CatchPanel::ShowFish() {
  ShowBadge(*_dailyCatchBadge, _fish->IsDailyTournamentFish());
  ShowBadge(*_highScoreBadge, _fish->IsRecordFish());
  ShowBadge(*_newCatchBadge, _fish->IsNewFish());
  ShowPoints(0);
  _itemStats->ActivateStars(_fish->GetStarCount(), _fish->GetRecordFishStarCountChange());
  _rarityValueText->SetText(_fish->GetRarityText());
  // The rarity is the index into the colours, and at() throws if the list has no entry for it.
  _rarityBackground->SetColor(_rarityColors.at(static_cast<size_t>(_fish->GetRarity())));
  _weightValueText->SetText(GameSettingsManager::Instance()->GetUnitsText(_fish->GetWeight()));
  _comboValueText->SetText(fmt::format("+{}", _skillPoints));

  // Not awaited, so the rest of the card appears while the sprite is still loading.
  ShowSpecies(_icon, _fish->FishId());
  // A scale tween left over from an earlier showing would otherwise go on writing the same scale
  // as the new one.
  Tween::CancelAll(_icon->Owner());
  _icon->Owner().SetLocalScale(Vec3(0));
  Tween::Scale(_icon->Owner(), Vec3(1), kStepSeconds).SetEase(Ease::OutBack);
}

void CatchPanel::ShowSaleValue() {
  const bool dueling = DuelManager::IsDuelActive();
  // During a duel a fish that was not bagged is no sign of a full bag, so the value is shown as 0
  // with the duel's own text, and the warning stays off.
  const bool bagWasFull = !dueling && !_fishAddedToBag;
  _saleValueHolder->SetActive(!bagWasFull);
  _saleValueText->SetText(ToText(dueling ? 0 : _fish->GetCoinValue()));
  _saleValueWarningText->Owner().SetActive(bagWasFull);
  _saleValueWarningText->SetKey("loc_salevaluefishbagfull");
  if (dueling) return _dailySalesValueText->SetKey("loc_duelcatchsellinfo");
  _dailySalesValueText->SetText(
      fmt::format("{}: <color=#9ECFFD>{}</color>", Localize("loc_dailysales"),
                  FishingGameManager::Instance()->GetFishMongerFishCountVisualString()));
}

void CatchPanel::ShowPoints(int points) {
  _pointsValueText->SetText(fmt::format("{} {}", points, _pointsText));
}

Tween CatchPanel::CountPoints(int from, int to) {
  FishingGameAudioManager::Instance()->PlaySFX(SFX::UIPointsScoreLoop);
  _count = Tween::Number(Owner(), static_cast<float>(from), static_cast<float>(to), kStepSeconds)
               .TiedTo(this)
               .OnUpdate([this](float points) { ShowPoints(FloorToInt(points)); })
               .OnComplete([this, to] {
                 // The tween counts in floats that are rounded down, so the exact whole number is
                 // written at the end.
                 ShowPoints(to);
                 FishingGameAudioManager::Instance()->StopAllLoopingSFX();
               });
  return _count;
}

void CatchPanel::OnComboInfoInAnimationCompleted() {
  // The exchange lets only the first completion of a showing through; a repeated one would count
  // the bonus again. With 80 points and a bonus of 20, this counts from 80 to 100.
  if (!std::exchange(_comboInAnimationCompleted, true)) CountPoints(_points, _points + _skillPoints);
}

}  // namespace Pelorix
