#include "framework/input/input_manager.h"

#include "engine/engine.h"

namespace Pelorix {
namespace {

bool IsUsable(const std::string& id) {
  if (id.empty()) Log::Error("Can't use empty ID for input configs");
  return !id.empty();
}

}  // namespace

REGISTER_TYPE(InputManager);

void InputManager::AddInputSource(const std::string& id, InputType type, const Ref<InputSource>& source) {
  if (IsUsable(id)) _inputConfigurations.try_emplace(id, id).first->second.SetSource(type, source);
}

void InputManager::RemoveInputSource(const std::string& id, InputType type) {
  auto found = _inputConfigurations.find(id);
  if (found == _inputConfigurations.end()) return;
  found->second.RemoveSource(type);
  if (found->second.IsEmpty()) _inputConfigurations.erase(found);
}

Ref<InputSource> InputManager::GetInputSource(const std::string& id, InputType type) const {
  auto found = _inputConfigurations.find(id);
  return found != _inputConfigurations.end() ? found->second.GetSource(type) : nullptr;
}

void InputManager::SetPrimaryInputType(const std::string& id, InputType type) {
  if (!IsUsable(id)) return;
  auto found = _inputConfigurations.find(id);
  if (found != _inputConfigurations.end()) found->second.Select(type);
}

Vec2 InputManager::GetInput(const std::string& id) const {
  if (!IsUsable(id)) return Vec2(0);
  auto found = _inputConfigurations.find(id);
  if (found != _inputConfigurations.end()) return found->second.GetInput();
  Log::Error("No input config for id {}", id);
  return Vec2(0);
}

bool InputManager::IsInputActive(const std::string& id) const {
  auto found = _inputConfigurations.find(id);
  return found != _inputConfigurations.end() && found->second.IsInputActive();
}

}  // namespace Pelorix
