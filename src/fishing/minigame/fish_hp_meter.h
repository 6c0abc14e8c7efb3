#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// The hit points of the hooked fish, floating over the lure. It starts inactive, is shown for one game, and
// hides itself.
class FishHPMeter : public Component {
 public:
  static void Describe(Type<FishHPMeter>& type);

  // Sends the damage number off by `offset`, through three scales. No damage is shown meanwhile.
  Routine AnimateText(Vec3 startLocalPosition, Vec3 offset, float startScale, float endScale,
                      float middleScale, float seconds);

 private:
  void Wake() override;
  void Enabling() override;
  void Disabling() override;

  void OnFishHPChange(float currentHP, float startHP);
  void OnFishingEnded() { Owner().SetActive(false); }
  void ShowDamage(float damage);
  void HideDamage();

  Ref<Text> _hpText;
  Ref<Image> _hpFillImage;
  Color _fillDeathColor;
  Ref<SceneObject> _floatingText;
  Ref<Text> _floatingTextLabel;

  Color _startFillColor;
  Vec3 _floatingTextInitPosition{0};
  bool _floatingTextAnimating = false;
  std::optional<float> _lastHPAmount;
};

}  // namespace Pelorix
