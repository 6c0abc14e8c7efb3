#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// Shows the average frame rate that the settings have stored.
class DebugSavedFPS : public Component {
 public:
  static void Describe(Type<DebugSavedFPS>& type);

 private:
  void Frame() override;

  Ref<Text> _text;
};

}  // namespace Pelorix
