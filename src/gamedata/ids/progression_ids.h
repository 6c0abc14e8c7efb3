#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Save files hold these values and names: never renumber or rename a member.
// clang-format off

// The counters that daily quests measure their goals on.
NAMED_ENUM(ProgressionIds,
  None, PlayerMaxXp, PlayerMaxLevel, StagesUnlocked, DailyQuestsDone, AnyRewardChestsOpened,
  CommonRewardChestsOpened, RareRewardChestsOpened, LegendaryChestsOpened, ItemsUpgraded, PlayLocal2p,
  SkillsUpgraded, EpicChestsOpened,
  CustomProgression1 = 1001, CustomProgression2, CustomProgression3, CustomProgression4, CustomProgression5,
  CustomProgression6, CustomProgression7, CustomProgression8, CustomProgression9, CustomProgression10);

// clang-format on

}  // namespace Pelorix
