#pragma once

#include "engine/core/shared.h"
#include "engine/scene/task.h"
#include "gamedata/rewards/opened_shard_pack.h"

namespace Pelorix {

class Popup;
class PopupOpener;
class RewardConfigScriptable;

// A reward never depends on its popup: these let a claim go on when none opens.

// Opening it before the grant puts it ahead of the level-up popup that the grant may bring. Empty when it did
// not open, and for an empty reward, whose popup could not be closed.
Ref<Popup> OpenRewardPopup(const Ref<PopupOpener>& opener, const Shared<RewardConfigScriptable>& reward);

// Loads a granted reward into the popup. Without a popup, the currency bar shows the new amounts at once.
Task<> ShowRewards(Ref<Popup> popup, Shared<RewardConfigScriptable> reward,
                   std::vector<OpenedShardPack> openedPacks);

// All three steps: open, grant, show. Gives the popup.
Task<Ref<Popup>> GiveAndShowRewards(Ref<PopupOpener> opener, Shared<RewardConfigScriptable> reward,
                                    std::string from, std::string fromId);

}  // namespace Pelorix
