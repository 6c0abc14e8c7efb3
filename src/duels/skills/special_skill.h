#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

// A timed power-up in one match. It goes from usable through running to spent.
struct SpecialSkill {
  SpecialSkill(ItemIds skill, float seconds) : mySkill(skill), impactTime(seconds), impactTimeLeft(seconds) {}

  float Elapsed() const { return impactTime - impactTimeLeft; }

  ItemIds mySkill;
  float impactTime;
  float impactTimeLeft;
  bool isUsable = true;
  bool isRunning = false;
};

using SpecialSkills = std::vector<Shared<SpecialSkill>>;

}  // namespace Pelorix
