#pragma once

#include <string>

#include "engine/scene/component.h"
#include "gamedata/ids/currency_ids.h"

namespace Pelorix {

class Button;
class Image;
class Text;

// The face of a button that costs something: a text with a price, or the text alone.
class UpgradeButton final : public Component {
 public:
  static void Describe(Type<UpgradeButton>& type);

  void Setup(CurrencyIds costCurrency, int cost, const std::string& text, bool hideAllButText);
  int Cost() const { return _cost; }
  CurrencyIds CurrencyId() const { return _currencyId; }
  // By default the one on this object.
  Ref<Button> GetButton() const;

 private:
  Ref<Button> _button;
  Ref<Image> _currencyImage;
  Ref<Text> _costText;
  Ref<Text> _buttonText;
  Ref<Text> _justText;
  int _cost = 0;
  CurrencyIds _currencyId = CurrencyIds::Coin;
};

}  // namespace Pelorix
