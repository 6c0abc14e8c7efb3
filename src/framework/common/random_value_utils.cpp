#include "framework/common/random_value_utils.h"

#include <numeric>

#include "engine/core/ordered_map.h"
#include "engine/platform/random.h"

namespace Pelorix {

int RandomValueUtils::GetWeightedArrayIndex(const std::vector<float>& weights) {
  float draw = std::accumulate(weights.begin(), weights.end(), 0.0f) * Random::Value();
  for (int i = 0; i < Count(weights); ++i) {
    if (draw < weights[i]) return i;
    draw -= weights[i];
  }
  return Count(weights) - 1;
}

}  // namespace Pelorix
