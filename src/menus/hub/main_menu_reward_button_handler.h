#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class Text;

// The home page's buttons for the free gifts and the trophy boost, with the boost's countdown.
class MainMenuRewardButtonHandler final : public Component {
 public:
  static void Describe(Type<MainMenuRewardButtonHandler>& type);

  void TrophyBoostClicked();
  void FreeGiftsClicked();

 private:
  void Enabling() override;
  void Disabling() override { _countdown.Stop(); }
  void RefreshContent();
  Routine CountDown();

  Ref<Button> _freeGiftsButton;
  Ref<Button> _trophyBoostButton;
  Ref<Text> _trophyBoostLabel;
  Ref<SceneObject> _trophyBoostRemainingTimeBackground;
  Ref<SceneObject> _trophyBoostRemainingTimeIcon;
  Ref<Text> _trophyBoostRemainingTimeLabel;

  RoutineHandle _countdown;
};

}  // namespace Pelorix
