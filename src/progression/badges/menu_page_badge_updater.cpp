#include "progression/badges/menu_page_badge_updater.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "progression/badges/badge_manager.h"

namespace Pelorix {

REGISTER_TYPE(MenuPageBadgeUpdater);

void MenuPageBadgeUpdater::Describe(Type<MenuPageBadgeUpdater>& type) {
  type.Field("_menu", &MenuPageBadgeUpdater::_menu).Field("_badgeImage", &MenuPageBadgeUpdater::_badgeImage);
}

void MenuPageBadgeUpdater::Enabling() {
  ListenWhileEnabled(BadgeManager::OnBadgeCountChanged, &MenuPageBadgeUpdater::BadgeCountChanged);
  // The count may have changed while it was hidden, as it is during a duel.
  if (_started) BadgeCountChanged();
}

void MenuPageBadgeUpdater::FirstFrame() {
  _started = true;
  BadgeCountChanged();
}

void MenuPageBadgeUpdater::BadgeCountChanged() const {
  _badgeImage->SetEnabled(BadgeManager::Instance()->GetBadgeCountForMenu(_menu) > 0);
}

}  // namespace Pelorix
