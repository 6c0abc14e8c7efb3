#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Fish;
class Image;
class RecordItemStats;
class Text;
class TweenObject;

// The card of a landed fish. Each time that it is enabled it presents the fish that was set last.
class CatchPanel : public Component {
 public:
  static void Describe(Type<CatchPanel>& type);

  void SetData(const Ref<Fish>& fish);
  void SetFishAddedToBag(bool added) { _fishAddedToBag = added; }
  Ref<RecordItemStats> ItemStats() const { return _itemStats; }

 private:
  void Enabling() override;
  void Disabling() override;

  Routine Present();
  void ShowFish();
  void ShowSaleValue();
  void ShowPoints(int points);
  Tween CountPoints(int from, int to);
  void OnComboInfoInAnimationCompleted();

  Ref<Image> _icon;
  Ref<TweenObject> _dailyCatchBadge;
  Ref<TweenObject> _highScoreBadge;
  Ref<TweenObject> _newCatchBadge;
  Ref<Text> _rarityValueText;
  Ref<Text> _weightValueText;
  Ref<TweenObject> _comboInfo;
  Ref<Text> _comboValueText;
  Ref<RecordItemStats> _itemStats;
  Ref<Text> _pointsValueText;
  Ref<SceneObject> _saleValueHolder;
  Ref<Text> _saleValueText;
  Ref<Text> _saleValueWarningText;
  Ref<Text> _dailySalesValueText;
  // Takes the colour of the fish's rarity: common, rare, epic, legendary, boss.
  Ref<Image> _rarityBackground;
  std::vector<Color> _rarityColors;

  Ref<Fish> _fish;
  int _points = 0;
  int _skillPoints = 0;
  std::string _pointsText;
  bool _fishAddedToBag = false;
  bool _comboInAnimationCompleted = false;
  Tween _count;
};

}  // namespace Pelorix
