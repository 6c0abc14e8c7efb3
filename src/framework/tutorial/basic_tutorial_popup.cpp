/*
 * Fills a tutorial popup: Setup writes both texts and hooks up the button, whose click destroys
 * the Popup on the same object and then runs the caller's callback.
 */
#include "framework/tutorial/basic_tutorial_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/popups/popup.h"

namespace Pelorix {

REGISTER_TYPE(BasicTutorialPopup);

void BasicTutorialPopup::Describe(Type<BasicTutorialPopup>& type) {
  type.Field("Title", &BasicTutorialPopup::Title)
      .Field("Description", &BasicTutorialPopup::Description)
      .Field("CTAButton", &BasicTutorialPopup::CTAButton);
}

void BasicTutorialPopup::Setup(const std::string& title, const std::string& description,
                               std::function<void()> onClick) {
  Title->SetText(ReplaceAll(title, "\\n", "\n\n"));
  Description->SetText(ReplaceAll(description, "\\n", "\n\n"));
  CTAButton->OnClick.Subscribe(this, [this, onClick = std::move(onClick)] {
    Owner().Get<Popup>()->Destroy();
    // The callback may be empty; the button then only closes the popup.
    if (onClick) onClick();
  });
}

}  // namespace Pelorix
