#pragma once

#include <vector>

namespace Pelorix {

class RandomValueUtils {
 public:
  // Picks an index in proportion to its weight: the last one when all are 0, and -1 when there is none.
  static int GetWeightedArrayIndex(const std::vector<float>& weights);
};

}  // namespace Pelorix
