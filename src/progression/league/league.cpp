/*
 * Dresses the shared league page for the league with tiers: title, trophy, and separators that
 * mark off the rows for promotion and demotion. It also shows a pending promotion, for which it
 * checks when a league ends and when a menu is about to open. Both ways lead through the same
 * test, so the promotion appears only for the league menu.
 */
#include "progression/league/league.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization_manager.h"
#include "framework/popups/popup_opener.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/hub/menu_handler.h"
#include "progression/league/league_manager.h"
#include "progression/league/promotion_area.h"

namespace Pelorix {

REGISTER_TYPE(League);

void League::Describe(Type<League>& type) {
  type.Base<LeaguePage>()
      .Field("_promotionPopupOpener", &League::_promotionPopupOpener)
      .Field("_promotionAreaPrefab", &League::_promotionAreaPrefab)
      .Field("_trophyImage", &League::_trophyImage);
}

void League::Enabling() {
  Follow<LeagueManager>();
  ListenWhileEnabled(LeagueManager::leagueEndEvent, &League::LeagueEnd);
  ListenWhileEnabled(MenuHandler::OnMenuSoonToBeActive, &League::MenuBecameActive);
}

const SimulatedLeague& League::ShownLeague() const { return *LeagueManager::Instance(); }

void League::Decorate() {
  const LeagueDataObject& data = LeagueManager::Instance()->GetLeagueData();
  _leagueNameText->SetText(data.PlayerLeagueName() + " " + Localize("loc_league"));
  ShowIcon(_trophyImage, GameWrapper::Instance()->GetLeagueTrophyChangeAsync(data.PlayerLeague));
  SetPromotionAreas();
}

void League::SetPromotionAreas() {
  const LeagueDataObject& data = LeagueManager::Instance()->GetLeagueData();
  // Limits an area to the number of players, so that the index stays inside the list: an area of
  // 12 among 10 players counts as 10.
  const auto rowsOf = [&](int area) { return Clamp(area, 0, data.PlayersInLeague); };
  // The index equals the number of rows above the separator: an area of 3 puts it after the first
  // three. The top league has no promotion, and league 0 has no demotion.
  if (data.PlayerLeague < data.TopLeague()) InsertSeparator(rowsOf(data.PromotionArea))->SetAsPromotionArea();
  // The child count already includes a promotion separator. With 10 rows and that separator there
  // are 11 children, and an area of 2 gives index 9, which leaves the last two rows below the
  // line.
  if (data.PlayerLeague > 0)
    InsertSeparator(_playerList->ChildCount() - rowsOf(data.DemotionArea))->SetAsDemotionArea();
}

Ref<PromotionArea> League::InsertSeparator(int childIndex) {
  const Ref<SceneObject> separator = Instantiate(_promotionAreaPrefab, _playerList);
  separator->SetSiblingIndex(childIndex);
  return separator->Get<PromotionArea>();
}

// If another menu is active, nothing is shown now, and the check is made when the league menu is
// announced.
void League::LeagueEnd() { MenuBecameActive(MenuHandler::ActiveMenu); }

void League::MenuBecameActive(MenuIds menu) {
  if (menu == MenuIds::League) CheckPromotions();
}

void League::CheckPromotions() {
  const Ref<LeagueManager> manager = LeagueManager::Instance();
  if (manager->HasPromotions()) manager->ShowPromotion(*_promotionPopupOpener);
}

}  // namespace Pelorix
