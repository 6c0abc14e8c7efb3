/*
 * Shows or hides one image by the badge status of its location, asking once on the first frame and
 * then following the event until it is destroyed.
 */
#include "progression/badges/generic_badge.h"

#include "engine/engine.h"
#include "engine/ui/image.h"

namespace Pelorix {

REGISTER_TYPE(GenericBadge);

void GenericBadge::Describe(Type<GenericBadge>& type) {
  type.Field("_badgeLocation", &GenericBadge::_badgeLocation)
      .Field("_badgeImage", &GenericBadge::_badgeImage);
}

void GenericBadge::FirstFrame() {
  // Asked before subscribing, because the request itself raises the event.
  ToggleBadge(BadgeManager::RequestBadgeStatus(_badgeLocation));
  BadgeManager::SubscribeToBadgeStatus(_badgeLocation, this, [this](bool enabled) { ToggleBadge(enabled); });
}

void GenericBadge::ToggleBadge(bool enabled) const { _badgeImage->SetEnabled(enabled); }

}  // namespace Pelorix
