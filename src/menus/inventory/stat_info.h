#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gamedata/ids/item_ids.h"

namespace Pelorix {

class Image;
class Text;
struct ItemStatEntry;

// What a stat's line shows besides its icon and value.
struct StatInfoOptions {
  bool showStatName = false;
  bool showStatMax = false;
  // The value after the next upgrade. Without one the line has no upgrade part.
  std::optional<float> upgradeValue;
  bool addValueToStatMin = false;
  // As a change in percent, instead of in the stat's own format.
  bool showUpgradeValueAsDifference = false;
};

// One line about one stat of an item.
class StatInfo final : public Component {
 public:
  static void Describe(Type<StatInfo>& type);

  void Setup(ItemStatIds statId, float value, const StatInfoOptions& options = {});
  void SetupLocked(ItemStatIds statId);
  // For a stat that the item does not have yet.
  void SetupNew();
  void SetupIcon(ItemStatIds statId);
  void SetUpgradeObjectsVisible(bool visible);

 private:
  void ShowUpgrade(const ItemStatEntry& stat, float shownValue, const StatInfoOptions& options);

  Ref<Image> _statIcon;
  // Without it the name stands above the value.
  Ref<Text> _statTitle;
  Ref<Text> _statValue;
  Ref<Image> _upgradeIcon;
  Ref<Text> _upgradeValue;
  bool _showEmptyUpgradeValues = false;
};

}  // namespace Pelorix
