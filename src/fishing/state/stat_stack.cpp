/*
 * Multiplies a stack's percentages into a factor or a chance; the order of entries is irrelevant,
 * and an empty stack changes nothing or gives 0.
 */
#include "fishing/state/stat_stack.h"

#include <algorithm>

namespace Pelorix {

float CalculateMultipliedValue(const StatStack& values, float valueToMultiply) {
  float factor = 1;
  for (float percent : values) factor *= percent / 100;
  return valueToMultiply * factor;
}

float CalculateChancePercentage(const StatStack& values) {
  float compound = 1;
  for (float percent : values) compound *= 1 + percent / 100;
  return std::max(compound - 1, 0.0f);
}

}  // namespace Pelorix
