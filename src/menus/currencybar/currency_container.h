#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "gamedata/ids/currency_ids.h"
#include "menus/currencybar/currency_bar_handler.h"

namespace Pelorix {

class FillBar;
class Image;
class NumberAnimator;
class PopupOpener;
class ScalePulse;
class Text;

// One counter of the currency bar: a number, or a bar when its value has a maximum. It follows the "visuals"
// events, so it lags behind what is stored until a gain's particles have arrived.
class CurrencyContainer final : public Component {
 public:
  using Kind = CurrencyBarHandler::CurrencyBarCurrencyIds;

  // With the new value and the change.
  static inline Event<Kind, int, int> CurrencyContainerCurrencyChanged;
  static inline Event<Kind, bool> CurrencyContainerActivationChanged;
  static inline Event<Kind, bool> CurrencyContainerVisibilityChanged;

  static void Describe(Type<CurrencyContainer>& type);

  Kind CurrencyId() const { return _currencyId; }
  // None for the figures of the profile.
  CurrencyIds Currency() const;

  // Whether the game uses the value, and whether the counter is on view. It animates only when both hold.
  bool IsActive() const { return _isActive; }
  void SetIsActive(bool isActive);
  bool IsVisible() const { return _isVisible; }
  void SetIsVisible(bool isVisible);

  int CurrentValue() const { return _currentValue; }
  void SetCurrentValue(int value);
  std::optional<int> MaxValue() const { return _maxValue; }
  void SetMaxValue(std::optional<int> maxValue) { _maxValue = maxValue; }
  void SetIconText(const std::string& text);

  void OnCurrencyContainerClicked();

 private:
  void Enabling() override;
  void InitValues();
  void Subscribe();
  Task<> LoadIconAsync();

  bool IsOnView() const { return _isActive && _isVisible; }
  bool FollowsTrophyRoad() const;
  bool IsAtMaxLevel() const;
  void ShowValue(bool animated);

  void CurrentValueChanged(CurrencyIds currency, int current, int changed, int before,
                           std::optional<int> maxValue);
  void ValueChanged(int current, int before, std::optional<int> maxValue);
  void PlayerTrophiesChanged(int current);
  void PlayerLevelChanged();
  void OnTrophyRoadRewardClaimed();

  Kind _currencyId = Kind::None;
  bool _isActive = true;
  bool _isVisible = true;
  Ref<Image> _icon;
  bool _showBuyMoreIcon = false;
  Ref<Image> _buyMoreIcon;
  Ref<FillBar> _fillBar;
  Ref<NumberAnimator> _numberAnimator;
  // The number text carries the value, in place of the bar's own "3 / 10".
  bool _disableFillBarNumbers = false;
  Ref<Text> _iconText;
  Ref<ScalePulse> _numberPulser;
  Ref<PopupOpener> _energyPopupOpener;
  Ref<PopupOpener> _playerLevelPopupOpener;

  int _currentValue = -1;
  std::optional<int> _maxValue;
  // On the trophy road the value is the way to the next step, and the number text shows this instead.
  std::optional<int> _wholeTrophyCount;
  bool _trophyRoadIsFinished = false;
  bool _iconLoaded = false;
};

}  // namespace Pelorix
