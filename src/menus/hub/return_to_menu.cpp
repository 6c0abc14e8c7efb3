#include "menus/hub/return_to_menu.h"

#include "duels/playsequence/integration_manager.h"
#include "engine/engine.h"

namespace Pelorix {

REGISTER_TYPE(ReturnToMenu);

void ReturnToMenu::Describe(Type<ReturnToMenu>& type) { type.Action("OnClick", &ReturnToMenu::OnClick); }

// Walking out counts as a match lost by one to two.
void ReturnToMenu::OnClick() { IntegrationManager::Instance()->MatchEnded(false, 1, 2); }

}  // namespace Pelorix
