#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// The places that can offer a reward for watching an ad.
NAMED_ENUM(RewardedAdPlacement, None, Shop_4h_Free_Chest, Bonus_Spinner, Match_End_Rewards_2x,
           Level_Up_Rewards_2x, Energy_Fill, Chest_Mystery_Card, Open_Timed_Chest, Mystery_Gift,
           Shop_4h_Free_Powerpack, Extra_Chest, Trophies_2x, Reroll_Mission, Free_Reward_1, Free_Reward_2,
           Free_Reward_3, Tutorial_Claim_Attacker);

}  // namespace Pelorix
