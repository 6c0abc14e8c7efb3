#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Says why a purchase failed.
class IAPFailedPopup : public Component {
 public:
  static void Describe(Type<IAPFailedPopup>& type);

  void SetFailedReason(const std::string& reason);

 private:
  Ref<Text> _failedText;
};

}  // namespace Pelorix
