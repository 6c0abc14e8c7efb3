#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "gamedata/ids/currency_ids.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Animator;
class Image;
class SimpleFillBar;
class Sprite;
class Text;

// A tile that shows one part of a reward, with either its amount or the progress that it has brought.
class RewardItem : public Component {
 public:
  static void Describe(Type<RewardItem>& type);

  void SetSprite(const Shared<Sprite>& sprite);
  void SetBackground(Rarities rarity);
  void SetName(const std::string& name);
  void SetText(const std::string& text);
  // What the player has, against what the next upgrade costs.
  void SetupFillBar(int firstValue, int secondValue);
  void ShowClaimed();

  // The particles that a claim sends from this tile.
  ParticleShowerIds particleShowerId = ParticleShowerIds::None;

 private:
  Ref<Image> _backgroundImage;
  Ref<Image> _contentImage;
  Ref<Text> _nameText;
  Ref<Text> _amountText;
  Ref<Image> _amountPlate;
  Ref<SimpleFillBar> _fillBar;
  Ref<Image> _upgradeAvailableIcon;
  // It has the state Claimed.
  Ref<Animator> _animator;
};

}  // namespace Pelorix
