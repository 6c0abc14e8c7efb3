#pragma once

#include <string>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Pelorix {

// In the order in which an idle source falls back to the others.
NAMED_ENUM(InputType, Touch, Keyboard);

// Gives a direction to the input configuration that it names, from its first frame until it is destroyed.
class InputSource : public Component {
 public:
  static void Describe(Type<InputSource>& type);

  virtual Vec2 GetDirection() const { return Vec2(0); }
  virtual bool IsInputActive() const { return false; }

 protected:
  explicit InputSource(InputType inputType) : _inputType(inputType) {}

  void FirstFrame() override;
  void Destroying() override;

  virtual void RegisterInputSource();
  virtual void SetAsActiveInputSource();

 private:
  std::string _inputSourceId;
  bool _setAsDefaultInputSource = true;
  InputType _inputType;
};

}  // namespace Pelorix
