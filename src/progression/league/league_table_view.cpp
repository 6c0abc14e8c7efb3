/*
 * Turns a league's records into row objects and scrolls to the player's row. Derived views choose
 * the league through ShownLeague and call ClearLeague before they create rows. The writers list
 * mirrors the created rows, which is how the player's row is found again without searching the
 * scene.
 */
#include "progression/league/league_table_view.h"

#include "engine/engine.h"
#include "engine/ui/scroll_view.h"
#include "progression/league/entry_writer.h"
#include "progression/league/simulated_league.h"

namespace Pelorix {
namespace {

// Row positions and the list's height are read after this pause, not in the frame that creates the
// rows.
constexpr float kFocusDelaySeconds = 0.1f;

}  // namespace

void LeagueTableView::Describe(Type<LeagueTableView>& type) {
  type.Field("_entryPrefab", &LeagueTableView::_entryPrefab)
      .Field("_playerList", &LeagueTableView::_playerList)
      .Optional("_participantsScrollRect", &LeagueTableView::_participantsScrollRect)
      .Field("_autoFocusOnPlayer", &LeagueTableView::_autoFocusOnPlayer);
}

void LeagueTableView::ClearLeague() {
  _entryWriters.clear();
  // At once, so that the new rows and separators can be counted.
  for (const Ref<SceneObject>& child : _playerList->Children()) child->DestroyNow();
}

void LeagueTableView::CreateEntry(const LeagueEntry& entry) {
  const Ref<EntryWriter> row = Instantiate(_entryPrefab, _playerList)->Get<EntryWriter>();
  // The reward comes from the league shown, so the same row code serves different leagues.
  row->SetEntryData(entry, ShownLeague().GetLeagueReward(entry.placement));
  _entryWriters.push_back(row);
}

void LeagueTableView::CreateLeagueEntries() {
  for (const LeagueEntry& entry : ShownLeague().Record().Participants) CreateEntry(entry);
}

void LeagueTableView::ShowPlayerSoon() {
  if (_autoFocusOnPlayer && _participantsScrollRect) CallAfter(kFocusDelaySeconds, [this] { ShowPlayer(); });
}

void LeagueTableView::ShowPlayer() {
  const auto player =
      std::ranges::find_if(_entryWriters, [](const auto& row) { return row->GetEntry().isPlayer; });
  const float height = UiRect::Of(*_playerList).Size().y;
  // An empty table has no player row, and a list without height would cause a division by zero.
  if (player == _entryWriters.end() || height <= 0) return;
  const float y = (*player)->Owner().LocalPosition().y;
  // A row at y -250 in a list 1000 high gives 0.75, and one at y 0 gives 1.
  _participantsScrollRect->SetNormalizedPosition(UiAxis::Vertical, 1 - std::abs(y / height));
}

}  // namespace Pelorix
