#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Image;
class Text;

// Shows the price of a game and starts one. Each button starts one at most: the menus are loaded afresh
// after.
class PlayButton : public Component {
 public:
  static void Describe(Type<PlayButton>& type);

  // Gives whether this press started a game.
  Task<bool> OnClickPlay();

 private:
  void FirstFrame() override;
  void OnPlayModeChanged();

  // It is shown only in menus that offer two-player play, and otherwise only in those that do not.
  bool isTwoModeVariation = false;
  Ref<Image> _energyIcon;
  Ref<Text> _playCostTextField;
  int _playCost = 0;
  bool clickedPlay = false;
};

}  // namespace Pelorix
