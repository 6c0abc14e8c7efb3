#pragma once

#include <string>
#include <vector>

#include "engine/reflect/asset.h"

namespace Pelorix {

// The tips on the loading screen. They are shown as they stand, untranslated.
class LoadingScreenConfigScriptable : public Asset {
 public:
  static void Describe(Type<LoadingScreenConfigScriptable>& type);

  // Empty when there are none.
  std::string GetRandomTip() const;

  std::vector<std::string> Tips = {"Tip 1", "Tip 2", "Tip 3"};
};

}  // namespace Pelorix
