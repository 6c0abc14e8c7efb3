#pragma once

#include <string>

#include "fishing/config/fish_ids.h"

namespace Pelorix {

template <class T>
class Type;

// One caught fish as it is saved. Its points and stars are worked out from these, never stored.
struct FishDataObject {
  static void Describe(Type<FishDataObject>& type);
  std::string ToString() const;

  FishIds FishId{};
  float Weight = 0;
  float SkillBonus = 0;
  // The coin perk of the island where it was caught, in percent; 0 without one.
  float CoinMultiplier = 0;
};

}  // namespace Pelorix
