#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Shows the tutorial's stage.
class DebugPrintTutorialStage : public Component {
 public:
  static void Describe(Type<DebugPrintTutorialStage>& type);

 private:
  void Frame() override;

  Ref<Text> _text;
};

}  // namespace Pelorix
