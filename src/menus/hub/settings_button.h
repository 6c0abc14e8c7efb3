#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class PopupOpener;

// Opens the settings through the PopupOpener beside it, once.
class SettingsButton final : public Component {
 public:
  static void Describe(Type<SettingsButton>& type);

  void OnClickSettings();

 private:
  void Wake() override;

  Ref<PopupOpener> _popupOpener;
};

}  // namespace Pelorix
