/*
 * Decides once, on the first frame, which counters the game shows, and then on every frame whether
 * the bar takes touches. The choice of counters comes from configuration, while touches depend on
 * the popup that is open at the moment.
 */
#include "menus/currencybar/currency_bar_handler.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "gamedata/currencies/currency_config_scriptable.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "menus/currencybar/currency_container.h"
#include "menus/hub/popup_menu_base.h"

namespace Pelorix {

namespace {

using Kind = CurrencyBarHandler::CurrencyBarCurrencyIds;

// Level, trophies and stars belong to the profile and have flags of their own. The rest are looked
// up in the currency table, where a missing row counts as not in use.
bool IsInUse(const CurrencyContainer& container) {
  const auto profile = Config<PlayerProfileScriptable>();
  if (container.CurrencyId() == Kind::PlayerLevel) return profile->levelsInUse;
  if (container.CurrencyId() == Kind::Trophies) return profile->trophiesInUse;
  if (container.CurrencyId() == Kind::Stars) return profile->starsInUse;
  const auto* row = Config<CurrencyConfigScriptable>()->GetCurrencyData(container.Currency());
  return row && row->isUsed;
}

}  // namespace

REGISTER_TYPE(CurrencyBarHandler);

void CurrencyBarHandler::Describe(Type<CurrencyBarHandler>& type) {
  type.Field("_currencyContainers", &CurrencyBarHandler::_currencyContainers)
      .Field("_touchGroup", &CurrencyBarHandler::_touchGroup);
}

void CurrencyBarHandler::FirstFrame() {
  for (const auto& container : _currencyContainers) {
    // A container of kind None stays as authored, and so does its parent.
    if (container->CurrencyId() == Kind::None) continue;
    container->SetIsActive(IsInUse(*container));
    container->Owner().Parent()->SetActive(container->IsActive());
  }
}

// The bar is drawn over popups so that their rewards can fly to it, but must not lead away from a dialog.
void CurrencyBarHandler::Frame() {
  const Ref<Popup> popup = PopupManager::Instance()->GetActivePopup();
  // With no popup, or with one that is a menu page, the bar takes touches. Under any other popup
  // it lets them through.
  _touchGroup->SetBlocksTouches(!popup || popup->Owner().Get<PopupMenuBase>());
}

}  // namespace Pelorix
