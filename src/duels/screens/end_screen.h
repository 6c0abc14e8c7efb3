#pragma once

#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

class Button;
class Camera;
class Canvas;
class Popup;
class RewardConfigScriptable;

// What the match-end and game-end screens share: a scene over the main menu with a result popup, and the two
// ways out of it. Nothing of the result shows until ShowResult, so a game without one ends in a plain return.
class EndScreen : public Component {
 public:
  static void Describe(Type<EndScreen>& type);

 protected:
  static constexpr double kClaimDelaySeconds = 1.5;

  EndScreen(const char* scene, float leavingSeconds)
      : _buttonTime(leavingSeconds), _popupTime(leavingSeconds), _scene(scene) {}

  // The reward that MatchData names. Throws when there is none.
  static Shared<RewardConfigScriptable> RewardOfMatch();
  // A player who is about to level up, or has no energy for another game, is sent to the menu.
  static bool MustReturnToMenu(const RewardConfigScriptable& reward);

  void FindCurrencyCanvas();
  void ShowResult() const;
  // The popup's first child, which holds all of it; empty without a popup.
  Ref<SceneObject> PopupBody() const;
  void SetButtonsInteractable(bool interactable) const;
  void BindButtons();
  void PressMenu() const;
  // For a sequence that failed, whatever it had come to.
  void Recover(const std::string& reason);
  // Goes on when the scene has gone.
  void CloseScene() const;
  static Routine ScaleAway(float time, Curve curve, Ref<SceneObject> toScaleAway, float delayInSeconds);

  Ref<Button> _playAgain;
  Ref<Button> _menu;
  Ref<SceneObject> _buttons;
  float _curtainDelay = 0;
  float _buttonTime;
  float _popupTime;
  Ref<Camera> _main;
  Ref<Canvas> currencyCanvas;
  Ref<Popup> _popup;

 private:
  // What is left to put right once the screen itself is unloaded.
  struct Leftovers {
    std::string scene;
    Ref<Popup> popup;
    Ref<Canvas> canvas;
    Ref<Camera> camera;
  };

  // Takes the screen apart, ending in CloseScene.
  virtual void LeaveForMenu() = 0;

  // Only the first press of either button counts.
  void OnClickMenu();
  void OnClickPlayAgain();
  Leftovers GetLeftovers() const { return {_scene, _popup, currencyCanvas, _main}; }
  static Routine ClearAway(Leftovers leftovers);
  static Routine StartAnotherGame(Leftovers leftovers);

  std::string _scene;
  std::vector<Ref<SceneObject>> _shownWithResult;
  bool _leaving = false;
};

}  // namespace Pelorix
