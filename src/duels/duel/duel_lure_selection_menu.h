#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class InventoryItemToggleButton;
class ItemConfigScriptable;
class Text;

// Offers a few of the player's lures before a duel. The one that is picked and another of the offer decide
// the two target fish.
class DuelLureSelectionMenu : public Component {
 public:
  static void Describe(Type<DuelLureSelectionMenu>& type);

  // Without two lures to offer there can be no duel.
  static bool HasEnoughLures();

  // Showing it draws a new offer.
  void SetMenuActive(bool value);
  // Ends the pick, choosing for a player who has not, and equips the first of the two.
  std::vector<Shared<ItemConfigScriptable>> GetSelectedLures();

 private:
  void Enabling() override;

  void Refresh();
  void OnDuelAccepted();
  Routine SelectionTimer();
  void SelectLure(Ref<InventoryItemToggleButton> selectedLure);
  void OnOkButtonClicked();

  Ref<SceneObject> _menuHolder;
  Ref<Text> _selectionTimerText;
  std::vector<Ref<InventoryItemToggleButton>> _lureInventory;
  Ref<Button> _buttonOk;

  std::vector<Ref<InventoryItemToggleButton>> _offer;
  Ref<InventoryItemToggleButton> _selectedButton;
  RoutineHandle _countdown;
};

}  // namespace Pelorix
