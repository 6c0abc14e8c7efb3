#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Image;
class Text;

// One of the tournament's fish, with the points of the player's best catch of it.
class LeagueQuestItem : public Component {
 public:
  static void Describe(Type<LeagueQuestItem>& type);

  // Changes nothing while the slot has no fish.
  void Refresh();

 private:
  // 0 to 3.
  int _itemSlot = 0;
  Ref<Image> _icon;
  Ref<Text> _nameLabel;
  // A small item leaves this out.
  Ref<Text> _descriptionLabel;
  Ref<Text> _scoreLabel;
};

}  // namespace Pelorix
