#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"

namespace Pelorix {

// Grants a small reward, and shows it through the PopupOpener on its object.
class DebugTestPopup : public Component {
 public:
  static void Describe(Type<DebugTestPopup>& type);

  Task<> OnClick() const;
};

}  // namespace Pelorix
