#pragma once

#include "engine/core/shared.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Sprite;

// One tab of the shop's landscape layout. An Image and a Canvas on its object follow its state.
class ShopTab : public Component {
 public:
  static void Describe(Type<ShopTab>& type);

  void SelectTab() { Show(true); }
  void UnselectTab() { Show(false); }
  void OnClickTab() { OnClicked.Raise(); }

  Event<> OnClicked;

 private:
  void Show(bool selected);

  Ref<SceneObject> Selected;
  Ref<SceneObject> Unselected;
  int _unselectedSortingOrder = 0;
  int _selectedSortingOrder = 0;
  Shared<Sprite> _unselectedSprite;
  Shared<Sprite> _selectedSprite;
};

}  // namespace Pelorix
