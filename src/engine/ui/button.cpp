/*
 * Describes the button's fields to content, and reports authored buttons that do nothing or that
 * no touch can reach.
 */
#include "engine/ui/button.h"

#include "engine/reflect/content_check.h"
#include "engine/reflect/type.h"
#include "engine/ui/canvas.h"

namespace Pelorix {

REGISTER_TYPE(Button);

void Button::Describe(Type<Button>& type) { type.Base<Control>().Field("onClick", &Button::OnClick); }

void Button::Check(ContentCheck& check) const {
  // A component that refers to the button excuses an empty onClick, since its code can use the
  // button.
  if (OnClick.authored.IsEmpty() && !check.IsReferenced(*this)) {
    check.Problem("the button does nothing: it has no onClick, and no component refers to it");
  }
  Ref<Canvas> canvas = Owner().GetInParents<Canvas>();
  if (canvas && !canvas->Owner().Get<Raycaster>())
    check.Problem("the button cannot be tapped: its canvas has no Raycaster");
}

}  // namespace Pelorix
