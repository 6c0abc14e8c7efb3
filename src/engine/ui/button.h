#pragma once

#include "engine/scene/callback.h"
#include "engine/ui/control.h"

namespace Pelorix {

// Raises OnClick when it, or anything below it that blocks touches, is tapped.
class Button : public Control {
 public:
  static void Describe(Type<Button>& type);
  void Check(ContentCheck& check) const override;

  // Code may raise it too, whether or not the button is interactable.
  Callback<> OnClick;

 private:
  void Clicked() override { OnClick.Raise(); }
};

}  // namespace Pelorix
