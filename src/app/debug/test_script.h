#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Popup;
class Text;

// Opens the popup manager's two samples. While it is enabled, both buttons of any popup that opens just close
// it, so keep it on a page of its own.
class TestScript : public Component {
 public:
  static void Describe(Type<TestScript>& type);

  void ShowPopupClicked() const;
  void ShowPopupStackableClicked() const;

 private:
  void Enabling() override;
  void OnInitializeCompleted() const;
  void OnPopupOpened(const Ref<Popup>& popup) const;

  Ref<Text> PopupManagerStateText;
};

}  // namespace Pelorix
