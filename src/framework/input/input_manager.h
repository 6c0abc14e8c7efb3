#pragma once

#include <map>
#include <string>

#include "framework/bootstrap/generic_singleton.h"
#include "framework/input/input_configuration.h"

namespace Pelorix {

// Hands gameplay a movement direction by configuration id. A configuration exists while it has a source.
class InputManager final : public GenericSingleton<InputManager> {
 public:
  // Replaces an earlier source of that type.
  void AddInputSource(const std::string& id, InputType type, const Ref<InputSource>& source);
  void RemoveInputSource(const std::string& id, InputType type);
  Ref<InputSource> GetInputSource(const std::string& id, InputType type) const;
  void SetPrimaryInputType(const std::string& id, InputType type);

  Vec2 GetInput(const std::string& id) const;
  bool IsInputActive(const std::string& id) const;

 private:
  std::map<std::string, InputConfiguration> _inputConfigurations;
};

}  // namespace Pelorix
