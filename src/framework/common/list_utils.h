#pragma once

#include <utility>

#include "engine/platform/random.h"

namespace Pelorix {

class ListUtils {
 public:
  template <class List>
  static void Shuffle(List& list) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
      std::swap(list.at(i), list.at(Random::Range(0, i + 1)));
    }
  }
};

}  // namespace Pelorix
