#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

// Makes an on-screen button a key. Bind the button's press and its release to the two actions.
class InputEventButton : public Component {
 public:
  static void Describe(Type<InputEventButton>& type);

  void ButtonPressed() const;
  void ButtonReleased() const;
  void ChangeDefaultKey(std::string key) { _defaultKey = std::move(key); }

 private:
  std::string _defaultKey;
};

}  // namespace Pelorix
