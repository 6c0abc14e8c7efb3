#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Pelorix {

class InputField;
class Text;

// Lets the player type a new name. Confirming an empty field keeps the old one.
class EnterNamePopup final : public Component {
 public:
  static void Describe(Type<EnterNamePopup>& type);
  static bool IsNameAllowed(const std::string& name);

  void OnClickConfirmName();
  void OnClickSkip();

 private:
  void FirstFrame() override;
  Routine ShowError();

  Ref<InputField> _input;
  Ref<Text> _placeholderText;
  Color _errorColor;

  Color _defaultColor;
};

}  // namespace Pelorix
