#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class Sprite;
class Text;

// One stat as a bar, with a second bar behind it for the value after the next level.
class StatViewRow final : public Component {
 public:
  static void Describe(Type<StatViewRow>& type);

  void Setup(const std::string& statName, float currentStatValue, float nextLevelStatValue, float maxValue,
             Task<Shared<Sprite>> statIcon);

 private:
  void ShowInfinite();
  void ShowGain(float gain, float barEnd);
  Routine FillAnimation(Ref<Image> fillBar, float amount);

  Ref<Text> _statName;
  Ref<Text> _statValue;
  Ref<Text> _upgradeValue;
  Ref<Image> _fillBar;
  Ref<Image> _upgradeFillBar;
  Ref<Image> _statIcon;
};

}  // namespace Pelorix
