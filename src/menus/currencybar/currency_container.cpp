/*
 * Keeps one counter's number or bar in step with the player's figures. Enabling reads the starting
 * values, subscribes to the events that fit the counter's kind and draws once without animation.
 * After that the events set the maximum first and then hand the value to SetCurrentValue, which
 * redraws, pulses and reports the change. Trophies on the trophy road take a path of their own,
 * where the value is the progress between two rewards.
 */
#include "menus/currencybar/currency_container.h"

#include "duels/playsequence/integration_config_scriptable.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/motion/scale_pulse.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/popup_opener.h"
#include "framework/widgets/fill_bar.h"
#include "framework/widgets/number_animator.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"
#include "menus/hub/popup_menu_base.h"
#include "menus/shop/shop_ui_handler.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "progression/trophyroad/trophy_road_manager.h"

namespace Pelorix {

namespace {

using Kind = CurrencyContainer::Kind;

PlayerProfileManager& Profile() { return *PlayerProfileManager::Instance(); }
bool HasTrophyRoad() { return Config<IntegrationConfigScriptable>()->enableTrophyRoad; }

// The profile's figures have icons of their own. The rest are found by the currency id that
// Currency() gives.
GameWrapper::Icon IconOf(const CurrencyContainer& container) {
  GameWrapper& registry = *GameWrapper::Instance();
  switch (container.CurrencyId()) {
    case Kind::PlayerLevel:
      return registry.GetPlayerProfileIconAsync(PlayerProfileId::PlayerLevel);
    case Kind::Trophies:
      return registry.GetPlayerProfileIconAsync(PlayerProfileId::Trophy);
    case Kind::Stars:
      return registry.GetPlayerProfileIconAsync(PlayerProfileId::Star);
    default:
      return registry.GetCurrencyIconAsync(container.Currency());
  }
}

void GoToShop(ShopUIHandler::Tabs tab) {
  if (!MenuBase::IsReachable(MenuIds::Shop)) return;
  // The tab is set before the menu change, so that it is already in place when the shop opens.
  ShopUIHandler::targetTab = tab;
  MenuHandler::GoToMenu(MenuIds::Shop);
}

// The bar lies over the popups and the road under them. A menu's page makes way; any other popup wants its
// answer first.
void OpenTrophyRoad() {
  if (const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup()) {
    if (!popup->Owner().Get<PopupMenuBase>()) return;
    popup->Destroy();
  }
  TrophyRoadManager::Instance()->OpenTrophyRoad();
}

}  // namespace

REGISTER_TYPE(CurrencyContainer);

void CurrencyContainer::Describe(Type<CurrencyContainer>& type) {
  type.Field("_currencyId", &CurrencyContainer::_currencyId)
      .Field("_isActive", &CurrencyContainer::_isActive)
      .Field("_isVisible", &CurrencyContainer::_isVisible)
      .Optional("_icon", &CurrencyContainer::_icon)
      .Field("_showBuyMoreIcon", &CurrencyContainer::_showBuyMoreIcon)
      .Field("_buyMoreIcon", &CurrencyContainer::_buyMoreIcon)
      .Field("_fillBar", &CurrencyContainer::_fillBar)
      .Field("_numberAnimator", &CurrencyContainer::_numberAnimator)
      .Field("_disableFillBarNumbers", &CurrencyContainer::_disableFillBarNumbers)
      .Field("_iconText", &CurrencyContainer::_iconText)
      .Field("_numberPulser", &CurrencyContainer::_numberPulser)
      .Optional("_energyPopupOpener", &CurrencyContainer::_energyPopupOpener)
      .Optional("_playerLevelPopupOpener", &CurrencyContainer::_playerLevelPopupOpener)
      .Action("OnCurrencyContainerClicked", &CurrencyContainer::OnCurrencyContainerClicked);
}

CurrencyIds CurrencyContainer::Currency() const {
  if (_currencyId == Kind::Coins) return CurrencyIds::Coin;
  if (_currencyId == Kind::Gems) return CurrencyIds::Gem;
  return _currencyId == Kind::Energy ? CurrencyIds::Energy : CurrencyIds::None;
}

// Trophies behave in two ways: with the road enabled they show the way to the next reward, and
// without it a plain count. InitValues and Subscribe must both choose by this same test.
bool CurrencyContainer::FollowsTrophyRoad() const { return _currencyId == Kind::Trophies && HasTrophyRoad(); }
bool CurrencyContainer::IsAtMaxLevel() const {
  return _currencyId == Kind::PlayerLevel && Profile().IsMaxLevel();
}

void CurrencyContainer::SetIsActive(bool isActive) {
  _isActive = isActive;
  CurrencyContainerActivationChanged.Raise(_currencyId, isActive);
  // The icon is not loaded while the counter is off view, so each change of either flag tries
  // again.
  LoadIconAsync();
}

void CurrencyContainer::SetIsVisible(bool isVisible) {
  _isVisible = isVisible;
  CurrencyContainerVisibilityChanged.Raise(_currencyId, isVisible);
  LoadIconAsync();
}

void CurrencyContainer::SetCurrentValue(int value) {
  // The old value is kept to report the change: going from 120 to 150 raises 150 and 30. Listeners
  // are told even when the counter is off view, where it neither animates nor pulses.
  const int previous = std::exchange(_currentValue, value);
  ShowValue(IsOnView());
  if (IsOnView()) _numberPulser->DoPulseOnce();
  CurrencyContainerCurrencyChanged.Raise(_currencyId, value, value - previous);
}

void CurrencyContainer::SetIconText(const std::string& text) { _iconText->SetText(text); }

void CurrencyContainer::Enabling() {
  // Before the currency manager is ready the counter gets neither values nor listeners, and has to
  // be enabled again to get them.
  if (!CurrencyManager::IsInitialized()) return;
  LoadIconAsync();
  InitValues();
  _buyMoreIcon->SetEnabled(_showBuyMoreIcon);
  Subscribe();
  // Values that are already stored appear at once, without counting up. InitValues must have run
  // by now, since this draws what it has set.
  ShowValue(false);
}

void CurrencyContainer::InitValues() {
  // An old maximum would make ShowValue draw a bar, so it is cleared before the kinds that have
  // one set it again.
  _maxValue.reset();
  if (_currencyId == Kind::PlayerLevel) {
    _currentValue = Profile().GetPlayerExperience();
    // At the top level there is no next cap, and ShowValue draws a full bar without needing one.
    if (!IsAtMaxLevel()) _maxValue = Profile().GetPlayerExperienceLevelCap();
    PlayerLevelChanged();
  } else if (FollowsTrophyRoad()) {
    PlayerTrophiesChanged(Profile().GetTrophyCount());
  } else if (_currencyId == Kind::Trophies) {
    _currentValue = Profile().GetTrophyCount();
    // Without the road a tap on the trophies has nothing to open.
    Owner().Get<Button>()->SetInteractable(false);
  } else if (_currencyId == Kind::Stars) {
    _currentValue = Profile().GetStarCount();
  } else if (_currencyId != Kind::None) {
    // When the manager has no amount for the currency, the value held so far stays, which is -1 at
    // first.
    _currentValue = CurrencyManager::Instance()->GetCurrencyAmount(Currency()).value_or(_currentValue);
    _maxValue = CurrencyManager::Instance()->GetCurrencyMaxValue(Currency());
  }
}

void CurrencyContainer::Subscribe() {
  using Profile = PlayerProfileManager;
  if (_currencyId == Kind::PlayerLevel) {
    ListenWhileEnabled(Profile::OnPlayerXpChangedVisuals, &CurrencyContainer::ValueChanged);
    ListenWhileEnabled(Profile::OnPlayerLevelUpdatedVisual, &CurrencyContainer::PlayerLevelChanged);
  } else if (FollowsTrophyRoad()) {
    // The change and the maximum in the event are dropped, because the road works out its own
    // span.
    ListenWhileEnabled(Profile::OnTrophiesUpdatedVisuals,
                       [this](int current, int, std::optional<int>) { PlayerTrophiesChanged(current); });
    // A claim can move the counter on to the next reward while the trophy count stays the same.
    ListenWhileEnabled(TrophyRoadManager::OnTrophyRoadRewardClaimed,
                       &CurrencyContainer::OnTrophyRoadRewardClaimed);
  } else if (_currencyId == Kind::Trophies) {
    ListenWhileEnabled(Profile::OnTrophiesUpdatedVisuals, &CurrencyContainer::ValueChanged);
  } else if (_currencyId == Kind::Stars) {
    ListenWhileEnabled(Profile::OnStarsUpdatedVisuals, &CurrencyContainer::ValueChanged);
  } else if (_currencyId != Kind::None) {
    ListenWhileEnabled(CurrencyManager::OnCurrencyUpdatedVisuals, &CurrencyContainer::CurrentValueChanged);
  }
}

Task<> CurrencyContainer::LoadIconAsync() {
  // Callers need not check whether the icon is due: off view, or once it has been loaded, this
  // does nothing.
  if (!IsOnView() || _iconLoaded) co_return;
  const Shared<Sprite> picture = co_await IconOf(*this);
  // The image is optional, and it is tested after the wait, just before it is used.
  if (!_icon) co_return;
  _icon->SetKeepAspect(true);
  _icon->SetSprite(picture);
  _icon->SetEnabled(true);
  _iconLoaded = true;
}

void CurrencyContainer::ShowValue(bool animated) {
  // A finished counter shows a full bar whatever its value and maximum are, so this case is
  // handled before the maximum is read.
  const bool isComplete = IsAtMaxLevel() || _trophyRoadIsFinished;
  const bool hasBar = _maxValue || isComplete;
  _fillBar->Owner().SetActive(hasBar);
  if (isComplete) {
    _fillBar->SetValues(1, _disableFillBarNumbers ? "" : "Max");
  } else if (hasBar) {
    // Both methods take the same arguments, so the choice between a moving and an immediate fill
    // is made once here.
    const auto fill = animated ? &FillBar::Fill : &FillBar::SetFill;
    std::invoke(fill, *_fillBar, _currentValue, *_maxValue, !_disableFillBarNumbers);
  }

  // The bar already writes its own numbers, so the number text is left alone.
  if (hasBar && !_disableFillBarNumbers) return;
  // On the road the value is only the progress within a step, so the text shows the full trophy
  // count. Other kinds have no such count and show their value.
  const int number = _wholeTrophyCount.value_or(_currentValue);
  animated ? _numberAnimator->Animate(number) : _numberAnimator->SetNumber(number);
}

void CurrencyContainer::CurrentValueChanged(CurrencyIds currency, int current, int, int before,
                                            std::optional<int> maxValue) {
  // The event is raised for every currency, so those of other counters are filtered out here.
  if (currency == Currency()) ValueChanged(current, before, maxValue);
}

void CurrencyContainer::ValueChanged(int current, int, std::optional<int> maxValue) {
  // Experience gained at the top level changes neither the value nor the maximum and is not
  // reported to listeners.
  if (IsAtMaxLevel()) return ShowValue(false);
  // The maximum goes first because SetCurrentValue draws with it.
  _maxValue = maxValue;
  SetCurrentValue(current);
}

void CurrencyContainer::PlayerTrophiesChanged(int current) {
  const auto road = TrophyRoadManager::Instance();
  const auto [claimed, next] = road->GetNextUnclaimedReward(road->GetMaxTrophiesReached());
  // With no reward to aim for, the counter keeps what it last showed.
  if (!next) return;
  // The step starts at the last claimed reward, or at 0 before the first claim. With rewards at
  // 100 and 150 and 130 trophies, the span is 50 and the value 30, drawn as 30 of 50.
  const int base = claimed ? claimed->requiredTrophies : 0;
  const int span = next->requiredTrophies - base;
  _wholeTrophyCount = current;
  // The same reward in both places means that none is left. The span is then 0, but ShowValue
  // takes its finished case and does not use it.
  _trophyRoadIsFinished = claimed && claimed->id == next->id;
  _maxValue = span;
  // A reward that can be claimed shows a full bar even if the count has since dropped. Otherwise
  // the clamp keeps the value in the step: 90 trophies with a base of 100 give 0, not -10.
  SetCurrentValue(road->CanClaimReward(next->id) ? span : Clamp(current - base, 0, span));
}

// This changes the level figure alone. Experience and its cap arrive through ValueChanged.
void CurrencyContainer::PlayerLevelChanged() { SetIconText(ToText(Profile().GetPlayerLevel())); }

void CurrencyContainer::OnTrophyRoadRewardClaimed() { PlayerTrophiesChanged(Profile().GetTrophyCount()); }

void CurrencyContainer::OnCurrencyContainerClicked() {
  switch (_currencyId) {
    case Kind::PlayerLevel:
      _playerLevelPopupOpener->OpenPopup(true);
      break;
    case Kind::Coins:
      GoToShop(ShopUIHandler::Tabs::Coins);
      break;
    case Kind::Gems:
      GoToShop(ShopUIHandler::Tabs::Gems);
      break;
    case Kind::Energy:
      // Energy opens its own popup instead of the shop, but still needs the shop to be reachable.
      if (MenuBase::IsReachable(MenuIds::Shop)) _energyPopupOpener->OpenPopup(true);
      break;
    case Kind::Trophies:
    case Kind::Stars:
      // Stars lead to the trophy road as well, and without the road a tap does nothing.
      if (HasTrophyRoad()) OpenTrophyRoad();
      break;
    case Kind::None:
      break;
  }
}

}  // namespace Pelorix
