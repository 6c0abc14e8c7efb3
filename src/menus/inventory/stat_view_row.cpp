/*
 * Draws a stat as two bars that fill from empty, one for the present value and one for the next
 * level's, with the gain written just past the end of the longer reach. Setup may be called again
 * at any time, as it stops the running animations first. Depending on the config, a negative value
 * takes a separate path that sets both bars at once.
 */
#include "menus/inventory/stat_view_row.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "gamedata/presentation/menu_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {
namespace {

constexpr float kFillSeconds = 0.25f;
// From the end of the bar to the gain's label, as a share of the row's width.
constexpr float kGainLabelGap = 0.08f;

}  // namespace

REGISTER_TYPE(StatViewRow);

void StatViewRow::Describe(Type<StatViewRow>& type) {
  type.Field("_statName", &StatViewRow::_statName)
      .Field("_statValue", &StatViewRow::_statValue)
      .Field("_upgradeValue", &StatViewRow::_upgradeValue)
      .Field("_fillBar", &StatViewRow::_fillBar)
      .Field("_upgradeFillBar", &StatViewRow::_upgradeFillBar)
      .Optional("_statIcon", &StatViewRow::_statIcon);
}

void StatViewRow::Setup(const std::string& statName, float currentStatValue, float nextLevelStatValue,
                        float maxValue, Task<Shared<Sprite>> statIcon) {
  _statName->SetText(statName);
  ShowIcon(_statIcon, std::move(statIcon));
  // Comes before the infinite case too, or a fill still running from the last Setup would
  // overwrite the full bar.
  StopAllRoutines();
  if (Config<MenuConfigScriptable>()->negativeStatIsInfinite && currentStatValue < 0) return ShowInfinite();

  _statValue->SetText(ToText(currentStatValue));
  // With values of 30 and 45 out of 60, the bars end at 0.5 and 0.75, and the gain "+15" stands at
  // 0.83 of the width.
  Start(FillAnimation(_fillBar, currentStatValue / maxValue));
  Start(FillAnimation(_upgradeFillBar, nextLevelStatValue / maxValue));
  ShowGain(nextLevelStatValue - currentStatValue, std::clamp(nextLevelStatValue / maxValue, 0.0f, 1.0f));
}

void StatViewRow::ShowInfinite() {
  _statValue->SetText("∞");
  _upgradeValue->SetText("");
  _fillBar->SetFillAmount(1);
  _upgradeFillBar->SetFillAmount(0);
}

void StatViewRow::ShowGain(float gain, float barEnd) {
  // The empty text also removes a gain left by an earlier Setup.
  if (gain <= 0) return _upgradeValue->SetText("");
  _upgradeValue->SetText("+" + ToText(gain));
  UiRect& label = _upgradeValue->Area();
  const float x = barEnd + kGainLabelGap;
  // Equal left and right anchors pin the label to one point across the row, while its vertical
  // anchors are kept.
  label.SetAnchors({x, label.AnchorMin().y}, {x, label.AnchorMax().y});
}

Routine StatViewRow::FillAnimation(Ref<Image> fillBar, float amount) {
  for (float elapsed = 0; elapsed < kFillSeconds; elapsed += GameTime::RealDelta()) {
    fillBar->SetFillAmount(amount * elapsed / kFillSeconds);
    co_await NextFrame();
  }
  // The loop ends short of the full amount, so the exact value is set here.
  fillBar->SetFillAmount(amount);
}

}  // namespace Pelorix
