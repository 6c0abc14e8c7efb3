/*
 * Writes one stat's icon, value and optional upgrade part into a line whose layout may lack some
 * of the labels. Setup formats the present value and hands it to ShowUpgrade, which decides
 * whether the upgrade part is seen and in which form. SetupLocked and SetupNew fill the same parts
 * without needing a value.
 */
#include "menus/inventory/stat_info.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "framework/localization/localization_manager.h"
#include "gamedata/presentation/item_stats_wrapper_scriptable.h"
#include "gamedata/presentation/menu_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "menus/inventory/optional_parts.h"

namespace Pelorix {
namespace {

// With a stat minimum of 10, a value of 5 is shown as 15 when addValueToStatMin is set, and as 5
// otherwise.
float ShownValue(const ItemStatEntry& stat, float value, const StatInfoOptions& options) {
  return options.addValueToStatMin ? stat.minValue + value : value;
}

}  // namespace

REGISTER_TYPE(StatInfo);

void StatInfo::Describe(Type<StatInfo>& type) {
  type.Optional("_statIcon", &StatInfo::_statIcon)
      .Optional("_statTitle", &StatInfo::_statTitle)
      .Field("_statValue", &StatInfo::_statValue)
      .Optional("_upgradeIcon", &StatInfo::_upgradeIcon)
      .Optional("_upgradeValue", &StatInfo::_upgradeValue)
      .Field("_showEmptyUpgradeValues", &StatInfo::_showEmptyUpgradeValues);
}

void StatInfo::Setup(ItemStatIds statId, float value, const StatInfoOptions& options) {
  if (statId == ItemStatIds::None) return;
  SetupIcon(statId);
  const Ref<GameWrapper> registry = GameWrapper::Instance();
  const ItemStatEntry* stat = registry->TryGetItemStatEntry(statId);
  // A stat without an entry has had its icon requested by now, but its texts stay as they were.
  if (!stat) return;

  const float shownValue = ShownValue(*stat, value, options);
  std::string text = registry->GetItemStatValueString(statId, shownValue, options.showStatMax);
  if (options.showStatName) WritePart(_statTitle, stat->StatName());
  // With no title label, the name and the value share the value label on two lines.
  if (options.showStatName && !_statTitle) text = stat->StatName() + "\n" + text;
  // Tests the value as passed in, before any minimum is added, so 0 reads as "none" even where the
  // minimum alone would show 10.
  _statValue->SetText(value == 0 ? Localize("loc_stat_none") : text);
  ShowUpgrade(*stat, shownValue, options);
}

void StatInfo::ShowUpgrade(const ItemStatEntry& stat, float shownValue, const StatInfoOptions& options) {
  // An upgrade value of 0 is hidden unless _showEmptyUpgradeValues is set; a missing one is hidden
  // either way.
  const bool visible = options.upgradeValue && (*options.upgradeValue != 0 || _showEmptyUpgradeValues);
  SetUpgradeObjectsVisible(visible);
  if (!visible) return;
  if (!options.showUpgradeValueAsDifference) {
    return WritePart(_upgradeValue,
                     FormatPattern(stat.upgradeValueStringFormat, {stat.FormatValue(*options.upgradeValue)}));
  }
  // Both sides go through ShownValue, so the percentage matches the number on screen. With a
  // minimum of 10, going from 5 to 8 means 15 to 18, a gain of 20 percent; without the minimum it
  // would be 60.
  const float gainPercent =
      (ShownValue(stat, *options.upgradeValue, options) - shownValue) / shownValue * 100;
  WritePart(_upgradeValue, fmt::format("+{}%", ToFixed(gainPercent, 1)));
}

void StatInfo::SetupLocked(ItemStatIds statId) {
  SetupIcon(statId);
  _statValue->SetText("-");
  SetUpgradeObjectsVisible(false);
}

void StatInfo::SetupNew() {
  _statValue->SetText(Config<MenuWrapperScriptable>()->GetNewText());
  ShowIcon(_statIcon, GameWrapper::Instance()->GetNewItemIconAsync());
}

void StatInfo::SetupIcon(ItemStatIds statId) {
  ShowIcon(_statIcon, GameWrapper::Instance()->GetItemStatIconAsync(statId));
}

void StatInfo::SetUpgradeObjectsVisible(bool visible) {
  ShowPart(_upgradeIcon, visible);
  ShowPart(_upgradeValue, visible);
}

}  // namespace Pelorix
