#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class Text;

// Fills the Popup on its object with a title, a few sentences and one button.
class BasicTutorialPopup final : public Component {
 public:
  static void Describe(Type<BasicTutorialPopup>& type);

  // In both texts a backslash and an n make an empty line. The button closes the popup before `onClick` runs.
  void Setup(const std::string& title, const std::string& description, std::function<void()> onClick);

 private:
  Ref<Text> Title;
  Ref<Text> Description;
  Ref<Button> CTAButton;
};

}  // namespace Pelorix
