/*
 * Puts the reason it is handed on the popup's label as it stands, replacing the earlier text.
 */
#include "menus/shop/iap_failed_popup.h"

#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Pelorix {

REGISTER_TYPE(IAPFailedPopup);

void IAPFailedPopup::Describe(Type<IAPFailedPopup>& type) {
  type.Field("_failedText", &IAPFailedPopup::_failedText);
}

void IAPFailedPopup::SetFailedReason(const std::string& reason) { _failedText->SetText(reason); }

}  // namespace Pelorix
