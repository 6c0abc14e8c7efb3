#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class InventoryItemToggleButton;

// Lets the player change between the two lures of a duel, whenever the line is in.
class DuelLureSwitchMenu : public Component {
 public:
  static inline Event<> OnLureChanged;
  // Half of one of the player's first duels has passed without a change of lure.
  static inline Event<> OnDuelSwitchLureTimerEnded;

  static void Describe(Type<DuelLureSwitchMenu>& type);

  void SetMenuActive(bool value) { _menuHolder->SetActive(value); }
  // Works while the tutorial keeps this object switched off, too.
  void SetupLures();

 private:
  void Enabling() override;
  void Disabling() override { _hintCountdown.Stop(); }

  void SelectLure(Ref<InventoryItemToggleButton> selectedLure);
  void Equip(const Ref<InventoryItemToggleButton>& selected, float animationSeconds);
  void ChangeSizeAnimation(const Ref<SceneObject>& element, float targetScale, float animationSeconds);
  void OnFishingEnded();
  void OnDuelStart();
  Routine LureSwitchTimer();

  Ref<SceneObject> _menuHolder;
  Ref<InventoryItemToggleButton> _lureOne;
  Ref<InventoryItemToggleButton> _lureTwo;
  RoutineHandle _hintCountdown;
};

}  // namespace Pelorix
