#pragma once

#include "gamedata/ids/menu_ids.h"
#include "progression/league/league_page.h"

namespace Pelorix {

class Image;
class PopupOpener;
class PromotionArea;

// The season league's page. It shows a season's result when the player comes to it, or is on it at the end.
class League final : public LeaguePage {
 public:
  static void Describe(Type<League>& type);

 private:
  void Enabling() override;
  const SimulatedLeague& ShownLeague() const override;
  void Decorate() override;
  void SetPromotionAreas();
  Ref<PromotionArea> InsertSeparator(int childIndex);
  void LeagueEnd();
  void MenuBecameActive(MenuIds menu);
  void CheckPromotions();

  Ref<PopupOpener> _promotionPopupOpener;
  Template _promotionAreaPrefab;
  Ref<Image> _trophyImage;
};

}  // namespace Pelorix
