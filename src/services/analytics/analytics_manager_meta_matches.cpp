/*
 * Reports the end of a round, the end of a match and a finished MatchResultObject. The first two
 * read the static fields of MatchData when their event arrives, so those must still hold the round
 * or match in question. Small helpers fill in the keys that both share. The third copies the
 * fields of the result object instead, leaving out those without a value.
 */
#include <fmt/format.h>

#include "duels/playsequence/match_data.h"
#include "duels/playsequence/play_mode_switch.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "services/analytics/analytics_events_meta.h"
#include "services/analytics/analytics_manager_meta.h"
#include "services/analytics/match_result_object.h"

namespace Pelorix {
namespace {

// Joins the enum names of a pair, as in "First;Second"; the order tells the slots apart.
std::string Ids(ItemIds first, ItemIds second) {
  return EnumName(first) + AnalyticsManagerMeta::itemDelim + EnumName(second);
}

// Same layout as Ids, but with the names the game's registry gives the items.
std::string Names(ItemIds first, ItemIds second) {
  GameWrapper& game = *GameWrapper::Instance();
  return game.GetItemName(first) + AnalyticsManagerMeta::itemDelim + game.GetItemName(second);
}

// What the events of a match and of a round have in common.
void AddItems(AnalyticsValues& values) {
  values["P1Items"] = Ids(MatchData::playerItem1, MatchData::playerItem2);
  values["P1ItemNames"] = Names(MatchData::playerItem1, MatchData::playerItem2);
  values["P2Items"] = Ids(MatchData::opponentItem1, MatchData::opponentItem2);
  values["P2ItemNames"] = Names(MatchData::opponentItem1, MatchData::opponentItem2);
}

// The match id is the profile's count of games started, read at sending. The rounds of a match and
// its result therefore carry the same id only while that count stands still.
void AddStageAndMatchId(AnalyticsValues& values) {
  const PlayerProfileManager& profile = *PlayerProfileManager::Instance();
  values["StageId"] = profile.GetStage();
  values["StageName"] = GameWrapper::Instance()->GetStageName(profile.GetStage());
  values["MatchId"] = profile.GamesStarted();
}

}  // namespace

void AnalyticsManagerMeta::OnMatchEnd(Tag from, Tag fromId) const {
  AnalyticsValues values = AnalyticsEventsMetaStumps::MatchResultStump();
  values["P1Score"] = MatchData::playerScore;
  values["P2Score"] = MatchData::opponentScore;
  values["AIP2"] = int{PlayModeSwitch::selectedPlayModeIs1P};
  values["P1Won"] = int{MatchData::playerWon};
  values["Forfeit"] = int{MatchData::forfeit};
  AddItems(values);
  AddStageAndMatchId(values);
  values["P1PowerUpNames"] = Names(MatchData::p1Powerup1, MatchData::p1Powerup2);
  // Pairs each power-up with its use, in the form "first,use;second,use".
  values["P1PowersUsed"] =
      fmt::format("{}{}{}{}{}{}{}", MatchData::p1Powerup1, valueDelim, MatchData::p1Powerup1Used, itemDelim,
                  MatchData::p1Powerup2, valueDelim, MatchData::p1Powerup2Used);
  // For the opponent only the two uses are sent, in slot order and parted by the value delimiter,
  // so this text must be read differently from the player's.
  values["P2PowersUsed"] =
      fmt::format("{}{}{}", MatchData::p2Powerup1Used, valueDelim, MatchData::p2Powerup2Used);
  Send(AnalyticsEventsMeta::MatchResult, values, from, fromId);
}

void AnalyticsManagerMeta::OnRoundEnd(Tag from, Tag fromId) const {
  // Starts from a plain list, not a stump, so the event holds just the keys set here and the base
  // data.
  AnalyticsValues values = {{"P1Scored", int{MatchData::p1Scored}}, {"P1Score", MatchData::playerScore}};
  AddItems(values);
  values["P2Score"] = MatchData::opponentScore;
  values["AIP2ModelId"] = MatchData::aiModel;
  values["AIP2Difficulty"] = MatchData::aiDifficulty;
  AddStageAndMatchId(values);
  Send(AnalyticsEventsMeta::RoundEnd, values, from, fromId);
}

// Sends the same event type as OnMatchEnd, but from a different source and with a varying set of
// keys.
void AnalyticsManagerMeta::MatchResultObjectOnOnMatchResultSet(Tag from, Tag fromId) const {
  using Result = MatchResultObject;
  const AnalyticsValues fields = {
      {"MatchId", Result::MatchId},
      {"AIP2", Result::AIP2On},
      {"P1Won", Result::P1Won},
      {"Forfeit", Result::Forfeit},
      {"StageId", Result::StageId},
      {"StageName", Result::StageName},
      {"P1Score", Result::P1Score},
      {"P2Score", Result::P2Score},
      {"P1Items", Result::P1Items},
      {"P1ItemNames", Result::P1ItemNames},
      {"P2Items", Result::P2Items},
      {"P2ItemNames", Result::P2ItemNames},
      {"P1PowerUpNames", Result::P1PowerUpNames},
      {"P2PowerUpNames", Result::P2PowerUpNames},
      {"P1PowersUsed", Result::P1PowersUsed},
      {"P2PowersUsed", Result::P2PowersUsed},
  };
  AnalyticsValues values;
  // Unset and empty fields are dropped, so a result without a stage name has no StageName key at
  // all, rather than a blank one.
  for (const auto& [key, value] : fields) {
    if (value != Result::kUnset && value != "") values[key] = value;
  }
  Send(AnalyticsEventsMeta::MatchResult, values, from, fromId);
}

}  // namespace Pelorix
