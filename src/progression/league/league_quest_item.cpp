/*
 * Fills one tournament slot from the player's record of that fish and the fish's config. Both are
 * read anew at each Refresh, so the item keeps no copy that could go stale.
 */
#include "progression/league/league_quest_item.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/state/fishing_game_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

REGISTER_TYPE(LeagueQuestItem);

void LeagueQuestItem::Describe(Type<LeagueQuestItem>& type) {
  type.Field("_itemSlot", &LeagueQuestItem::_itemSlot)
      .Field("_icon", &LeagueQuestItem::_icon)
      .Field("_nameLabel", &LeagueQuestItem::_nameLabel)
      .Optional("_descriptionLabel", &LeagueQuestItem::_descriptionLabel)
      .Field("_scoreLabel", &LeagueQuestItem::_scoreLabel);
}

void LeagueQuestItem::Refresh() {
  const Ref<FishingGameManager> fishing = FishingGameManager::Instance();
  const Shared<FishDataObject> record = fishing->GetDailyTournamentFish(_itemSlot);
  // A slot without a record gives a null fish as well, so the one check below covers a missing
  // record and a missing config.
  const Shared<FishConfigScriptable> fish = record ? fishing->GetFishConfig(record->FishId) : nullptr;
  if (!fish) return;
  ShowIcon(_icon, GameWrapper::LoadAssetFromReference(fish->iconAssetReference));
  _nameLabel->SetText(fish->GetName());
  if (_descriptionLabel) _descriptionLabel->SetKey("loc_tournamenthighscore");
  // Points are worked out from the recorded weight and skill bonus, and a negative result is shown
  // as 0.
  _scoreLabel->SetText(ToText(std::max(0, fish->CalculatePoints(record->Weight, record->SkillBonus))));
}

}  // namespace Pelorix
