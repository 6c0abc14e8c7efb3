/*
 * Works out from duel, catching and menu events whether the bar object is active. The world's wish
 * and the number of open menus are kept apart and combined in SetWanted, so menus can come and go
 * without losing the wish.
 */
#include "fishing/hud/top_bar_view.h"

#include "duels/duel/duel_manager.h"
#include "engine/engine.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/rod/rod.h"
#include "menus/hub/popup_menu_base.h"

namespace Pelorix {

REGISTER_TYPE(TopBarView);

void TopBarView::Describe(Type<TopBarView>& type) { type.Field("TopBar", &TopBarView::TopBar); }

void TopBarView::Enabling() {
  ListenWhileEnabled(DuelManager::OnDuelStart, &TopBarView::Hide);
  ListenWhileEnabled(DuelManager::OnDuelLoadResults, &TopBarView::Show);
  ListenWhileEnabled(DuelManager::OnDuelEnd, &TopBarView::Show);
  // Kept so that a catch ending in mid-duel does not bring the bar back.
  ListenWhileEnabled(DuelManager::OnDuelStateChanged, [this](bool active) { _duelActive = active; });
  ListenWhileEnabled(FishingManager::OnCatchingStart, &TopBarView::Hide);
  ListenWhileEnabled(CatchingUI::OnCatchInfoOpened, &TopBarView::ShowUnlessDueling);
  // Closing the catch panel and losing the fish both end the attempt, and so does the end key.
  ListenWhileEnabled(Rod::OnFishingEnded, &TopBarView::ShowUnlessDueling);
  ListenWhileEnabled(PopupMenuBase::OnPopupMenuOpened, [this] { CountMenus(1); });
  ListenWhileEnabled(PopupMenuBase::OnPopupMenuClosed, [this] { CountMenus(-1); });
}

void TopBarView::SetWanted(bool shown) {
  _wanted = shown;
  TopBar->SetActive(_wanted || _openMenus > 0);
}

// If a catch has hidden the bar, opening one menu shows it and closing that menu hides it again.
// The floor of zero absorbs a close whose opening was not counted.
void TopBarView::CountMenus(int change) {
  _openMenus = std::max(0, _openMenus + change);
  SetWanted(_wanted);
}

}  // namespace Pelorix
