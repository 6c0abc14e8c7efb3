#include "framework/input/input_source.h"

#include "engine/reflect/type.h"
#include "framework/input/input_manager.h"

namespace Pelorix {

void InputSource::Describe(Type<InputSource>& type) {
  type.Field("_inputSourceId", &InputSource::_inputSourceId)
      .Field("_setAsDefaultInputSource", &InputSource::_setAsDefaultInputSource);
}

void InputSource::FirstFrame() {
  if (!InputManager::Instance()) return;
  RegisterInputSource();
  if (_setAsDefaultInputSource) SetAsActiveInputSource();
}

void InputSource::Destroying() {
  if (!InputManager::InstanceExists()) return;
  // The next scene's source may have taken this one's place already.
  Ref<InputManager> manager = InputManager::Instance();
  if (manager->GetInputSource(_inputSourceId, _inputType).Get() == this) {
    manager->RemoveInputSource(_inputSourceId, _inputType);
  }
}

void InputSource::RegisterInputSource() {
  InputManager::Instance()->AddInputSource(_inputSourceId, _inputType, this);
}

void InputSource::SetAsActiveInputSource() {
  InputManager::Instance()->SetPrimaryInputType(_inputSourceId, _inputType);
}

}  // namespace Pelorix
