#include "framework/input/input_configuration.h"

#include "engine/core/log.h"

namespace Pelorix {
namespace {

constexpr float kIdleSquaredLength = 1e-10f;

bool IsIdle(const Vec2& direction) { return glm::dot(direction, direction) < kIdleSquaredLength; }

}  // namespace

Ref<InputSource> InputConfiguration::GetSource(InputType type) const {
  auto found = _inputSources.find(type);
  return found != _inputSources.end() ? found->second : nullptr;
}

Vec2 InputConfiguration::GetInput() const {
  Ref<InputSource> selected = GetSource(_selectedInputType);
  if (!selected) {
    Log::Error("Input config {} does not contain definition for InputType {}", configId,
               EnumName(_selectedInputType));
  } else if (Vec2 direction = selected->GetDirection(); !IsIdle(direction)) {
    return direction;
  }
  for (const auto& [type, source] : _inputSources) {
    if (type == _selectedInputType || !source) continue;
    if (Vec2 direction = source->GetDirection(); !IsIdle(direction)) return direction;
  }
  return Vec2(0);
}

bool InputConfiguration::IsInputActive() const {
  Ref<InputSource> selected = GetSource(_selectedInputType);
  return selected && selected->IsInputActive();
}

}  // namespace Pelorix
