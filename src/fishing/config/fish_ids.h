#pragma once

#include "engine/core/enum.h"

namespace Pelorix {

// Save files hold these values: never renumber a member.
// clang-format off
NAMED_ENUM(FishIds,
  None,
  Fish1, Fish2, Fish3, Fish4, Fish5, Fish6, Fish7, Fish8, Fish9, Fish10, Fish11, Fish12, Fish13, Fish14,
  Fish15, Fish16, Fish17, Fish18, Fish19, Fish20);
// clang-format on

// In order of rank, unlike the items' Rarities: never convert one into the other by number.
NAMED_ENUM(FishRarity, Common, Rare, Epic, Legendary, Boss);

// The species that a boss spot brings.
inline constexpr FishIds kBossFish = FishIds::Fish16;

}  // namespace Pelorix
