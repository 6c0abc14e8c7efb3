#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class CanvasGroup;
class SpriteSwapper;
class TimedChestViewLoader;

// Switches the on-screen controls as play moves between walking, casting, catching, duels and the tutorial,
// and fades them while the player walks. What the tutorial gates lies below the objects that this switches.
class PlayerButtons : public Component {
 public:
  static void Describe(Type<PlayerButtons>& type);

  void OnSelectedLureClicked();
  void OnSelectedRodClicked();
  // Lights the cast button or puts it out, as far as the tutorial and the duel area allow.
  void SetRodButtonInteractive(bool interactive);
  void SetJoystickActive(bool active) { _floatingJoystick->SetActive(active); }
  void SetCanvasAlpha(float alpha);

 private:
  void Wake() override;
  void Enabling() override;
  void FirstFrame() override { HideRodButtonUntilShore(); }
  void Frame() override;

  void ListenToFishing();
  void ListenToDuels();
  void ListenToTutorial();

  void OnLureWaterCollision();
  void OnCatchingStart();
  void OnFishingEnded();
  void OnPlayerEntersDuelArea(bool isEntering);
  void OnDuelAccepted();
  void OnDuelStart();
  void OnDuelLoadResults();
  void OnDuelEnd();
  void OnTutorialFishingEnabled(bool enabled);
  void OnTutorialMovementEnabled(bool enabled, bool allowCanvasAlphaChange);
  void OnTutorialCompleted();

  void SetRodButtonVisible(bool visible);
  void HideRodButtonUntilShore();
  void HideLineButtons();
  void SetFingerVisible(bool visible);
  void SetShortcutsVisible(bool visible);
  void ApplyCanvasAlpha();
  void RefreshEquippedItems();

  Ref<SceneObject> _floatingJoystick;
  // Its first child is its lit face, and all of it that takes a touch.
  Ref<Button> _rodButton;
  Ref<Button> _reelButton;
  Ref<SceneObject> _endButton;
  Ref<SceneObject> _fingerImage;
  Ref<SceneObject> _fingerInfoLabel;
  Ref<SceneObject> _menuButtonGroup;
  Ref<SceneObject> _powerButtons;
  Ref<SceneObject> _selectedLureButton;
  Ref<SceneObject> _selectedRodButton;
  Ref<SceneObject> _shopButton;
  Ref<SceneObject> _dailyTournamentButton;
  Ref<SceneObject> _weeklyTournamentButton;
  Ref<SceneObject> _chestMenu;
  Ref<TimedChestViewLoader> _timedChestViewLoader;
  std::vector<Ref<CanvasGroup>> _canvasGroups;
  float _canvasAlphaStanding = 1;
  float _canvasAlphaMoving = 1;
  bool _enableCanvasAlphaChange = true;

  Ref<SpriteSwapper> _rodButtonImageSwapper;
  bool _moving = false;
  // In a duel area without a duel, or out of it during one.
  bool _rodButtonLocked = false;
  bool _duelActive = false;
  bool _fishingEnabled = true;
};

}  // namespace Pelorix
