/*
 * Puts a localized message and the address, in bold on a line of its own, on the label, then swaps
 * the label in for the objects it replaces.
 */
#include "framework/widgets/link_notice.h"

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"

namespace Pelorix {

REGISTER_TYPE(LinkNotice);

void LinkNotice::Describe(Type<LinkNotice>& type) {
  type.Field("_label", &LinkNotice::_label).Optional("_replaces", &LinkNotice::_replaces);
}

void LinkNotice::ShowUnopened(const std::string& url) {
  _label->SetText(fmt::format("{}\n<b>{}</b>", Localize("loc_linkunopened"), url));
  _label->Owner().SetActive(true);
  for (const auto& object : _replaces) object->SetActive(false);
}

}  // namespace Pelorix
