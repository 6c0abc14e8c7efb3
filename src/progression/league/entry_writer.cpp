/*
 * Fills one table row from a league entry and the reward for its placement. SetEntryData keeps the
 * entry and then sets the parts one by one. Texts are set directly, while the flag and reward
 * icons come from tasks that are started and not waited for, so they can appear after the call has
 * returned.
 */
#include "progression/league/entry_writer.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/savegame/static_write.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {
namespace {

// Waits for the icon and reports a failure under the name in `what`. The callers do not wait for
// it, so the parameters are taken by value: a reference to a caller's temporary could be dead by
// the time the icon arrives.
Task<> ShowOrReport(Ref<Image> image, GameWrapper::Icon icon, std::string what) {
  if (!co_await ShowIcon(image, icon)) StaticWrite::ReportBrokenAsync(what);
}

}  // namespace

REGISTER_TYPE(EntryWriter);

void EntryWriter::Describe(Type<EntryWriter>& type) {
  type.Field("_placementText", &EntryWriter::_placementText)
      .Field("_nameText", &EntryWriter::_nameText)
      .Field("_scoreText", &EntryWriter::_scoreText)
      .Optional("_winsText", &EntryWriter::_winsText)
      .Optional("_goalDifferenceText", &EntryWriter::_goalDifferenceText)
      .Field("_rewardText", &EntryWriter::_rewardText)
      .Field("_flagImage", &EntryWriter::_flagImage)
      .Field("_rewardImage", &EntryWriter::_rewardImage)
      .Field("_placementChange", &EntryWriter::_placementChange)
      .Field("_medalImage", &EntryWriter::_medalImage)
      .Field("_medals", &EntryWriter::_medals)
      .Field("_background1", &EntryWriter::_background1)
      .Field("_background2", &EntryWriter::_background2)
      .Field("_isPlayerSprite", &EntryWriter::_isPlayerSprite)
      .Field("_relegationColor", &EntryWriter::_relegationColor)
      .Field("_playerArrow", &EntryWriter::_playerArrow);
}

void EntryWriter::SetEntryData(const LeagueEntry& entry, const Shared<RewardConfigScriptable>& reward) {
  _entry = entry;
  SetPlacement(entry.placement);
  SetReward(reward);
  SetFlag(entry.nationality);
  _nameText->SetText(entry.name);
  _scoreText->SetText(ToText(entry.score));
  SetWins(entry.wins);
  SetGoalDifference(entry.goalDifference);
  // Must follow SetPlacement, which sets the sprite of the same Image. The other way round, the
  // player's row would end up with the plain background.
  SetIsPlayer(entry.isPlayer);
  SetPlacementChangeIcon(entry.lastChange);
}

void EntryWriter::SetPlacement(int placement) {
  _placementText->SetText(ToText(placement) + ".");
  Owner().Get<Image>()->SetSprite(placement % 2 == 0 ? _background1 : _background2);
  // With three medals, placement 3 shows _medals[2] in place of its number, and placement 4 shows
  // "4.". The lower bound keeps a placement of 0 from reading index -1.
  const bool hasMedal = placement >= 1 && placement <= Count(_medals);
  _placementText->SetEnabled(!hasMedal);
  _medalImage->SetEnabled(hasMedal);
  if (hasMedal) _medalImage->SetSprite(_medals.at(placement - 1));
}

void EntryWriter::SetReward(const Shared<RewardConfigScriptable>& reward) {
  const int amount = GameWrapper::Instance()->GetRewardAmount(reward);
  // An amount of 5 reads "x 5". An amount of 0 blanks the text, hides the image and starts no icon
  // task.
  _rewardText->SetText(amount == 0 ? "" : "x " + ToText(amount));
  _rewardImage->SetEnabled(amount != 0);
  if (amount != 0)
    ShowOrReport(_rewardImage, GameWrapper::Instance()->GetRewardSprite(reward), "RewardSprite");
}

void EntryWriter::SetFlag(Nationalities nationality) {
  ShowOrReport(_flagImage, GameWrapper::Instance()->GetFlagIconAsync(nationality), "Entry Nationality Icon");
}

void EntryWriter::SetWins(int wins) {
  // Optional in Describe, so a row may come without this text.
  if (_winsText) _winsText->SetText(ToText(wins));
}

void EntryWriter::SetGoalDifference(int goalDifference) {
  if (!_goalDifferenceText) return;
  _goalDifferenceText->SetText(ToText(goalDifference));
  // Zero and above keep the text's own colour. Nothing here sets that colour back, which is enough
  // as long as a row is filled once.
  if (goalDifference < 0) _goalDifferenceText->SetColor(_relegationColor);
}

void EntryWriter::SetIsPlayer(bool isPlayer) {
  if (isPlayer) Owner().Get<Image>()->SetSprite(_isPlayerSprite);
  _playerArrow->SetActive(isPlayer);
}

void EntryWriter::SetPlacementChangeIcon(int lastChange) {
  ShowIcon(_placementChange, GameWrapper::Instance()->GetPlacementChangeAsync(lastChange));
}

}  // namespace Pelorix
