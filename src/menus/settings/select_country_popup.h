#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class FlagButton;

// Shows every flag. A tap on one sets the player's nationality there and then.
class SelectCountryPopup final : public Component {
 public:
  // The close button was pressed.
  static inline Event<> OnSelectCountryCompleted;

  static void Describe(Type<SelectCountryPopup>& type);

  void OnCloseClicked();

 private:
  void Wake() override;
  void Enabling() override;
  void OnFlagButtonClicked(const Ref<FlagButton>& pressed);

  Template FlagButtonPrefab;
  Ref<SceneObject> Grid;

  std::vector<Ref<FlagButton>> _flagButtons;
};

}  // namespace Pelorix
