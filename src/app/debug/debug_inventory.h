#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Pelorix {

class Dropdown;
enum class ShardIds : int;

// Gives or takes the shards that are chosen in the dropdown below it.
class DebugInventory : public Component {
 public:
  static void Describe(Type<DebugInventory>& type);

  void OnClickAddShard() const;
  void OnClickResetShard() const;

 private:
  void FirstFrame() override;
  std::optional<ShardIds> ChosenShard() const;

  Ref<Dropdown> _dropdown;
};

}  // namespace Pelorix
