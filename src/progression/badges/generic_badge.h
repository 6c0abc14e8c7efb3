#pragma once

#include "engine/scene/component.h"
#include "progression/badges/badge_manager.h"

namespace Pelorix {

class Image;

// The marker of a place that is no menu: the trophy road's button.
class GenericBadge : public Component {
 public:
  static void Describe(Type<GenericBadge>& type);

 private:
  void FirstFrame() override;
  void Destroying() override { BadgeManager::UnSubscribeFromBadgeStatus(_badgeLocation, this); }
  void ToggleBadge(bool enabled) const;

  BadgeLocation _badgeLocation = BadgeLocation::TrophyRoadButton;
  Ref<Image> _badgeImage;
};

}  // namespace Pelorix
