#pragma once

#include <map>
#include <string>

#include "framework/input/input_source.h"

namespace Pelorix {

// The sources that steer one thing: one of each type at most, and one type selected.
class InputConfiguration {
 public:
  explicit InputConfiguration(std::string id) : configId(std::move(id)) {}

  Ref<InputSource> GetSource(InputType type) const;
  void SetSource(InputType type, const Ref<InputSource>& source) { _inputSources[type] = source; }
  void RemoveSource(InputType type) { _inputSources.erase(type); }
  void Select(InputType type) { _selectedInputType = type; }
  bool IsEmpty() const { return _inputSources.empty(); }

  // The selected source's direction; while that is idle, the first other one's.
  Vec2 GetInput() const;
  // This asks the selected source alone.
  bool IsInputActive() const;

  const std::string configId;

 private:
  InputType _selectedInputType = InputType::Touch;
  std::map<InputType, Ref<InputSource>> _inputSources;
};

}  // namespace Pelorix
