/*
 * Shows the first currency of a quest's reward as an icon with its amount, or hides both if there
 * is none. The amount is set at once, and the icon follows when its load is done.
 */
#include "progression/quests/daily_quest_reward_ui_handler.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/savegame/static_write.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"
#include "gamedata/rewards/reward_config_scriptable.h"

namespace Pelorix {

REGISTER_TYPE(DailyQuestRewardUIHandler);

void DailyQuestRewardUIHandler::Describe(Type<DailyQuestRewardUIHandler>& type) {
  type.Field("_rewardIcon", &DailyQuestRewardUIHandler::_rewardIcon)
      .Field("_text", &DailyQuestRewardUIHandler::_text);
}

void DailyQuestRewardUIHandler::Setup(RewardIds reward) {
  const auto config = GameWrapper::Instance()->GetRewardConfig(reward);
  // A missing config is treated like a reward without currencies.
  const bool hasCurrency = config && !config->Currencies().empty();
  _rewardIcon->Owner().SetActive(hasCurrency);
  _text->Owner().SetActive(hasCurrency);
  if (!hasCurrency) return;
  // The return above makes sure that there is a first entry. Further currencies are not shown.
  const auto [currency, amount] = config->Currencies().front();
  _text->SetText(ToText(amount));
  LoadIcon(currency);
}

Task<> DailyQuestRewardUIHandler::LoadIcon(CurrencyIds id) {
  const bool found = co_await ShowIcon(_rewardIcon, GameWrapper::Instance()->GetCurrencyIconAsync(id));
  // The image may have gone during the wait, so it is tested again here. That is reported just
  // like an icon that was not found.
  if (!found || !_rewardIcon) StaticWrite::ReportBrokenAsync("Quest Currency Icon");
}

}  // namespace Pelorix
