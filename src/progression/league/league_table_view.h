#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class EntryWriter;
class ScrollView;
class SimulatedLeague;
struct LeagueEntry;

// The base of every screen that lists a league's rows.
class LeagueTableView : public Component {
 public:
  static void Describe(Type<LeagueTableView>& type);

 protected:
  virtual const SimulatedLeague& ShownLeague() const = 0;

  // Of separators too.
  void ClearLeague();
  void CreateEntry(const LeagueEntry& entry);
  void CreateLeagueEntries();
  // Waits for the new rows to be laid out.
  void ShowPlayerSoon();

  Ref<SceneObject> _playerList;

 private:
  void ShowPlayer();

  Template _entryPrefab;
  // A table that shows all its rows at once has none.
  Ref<ScrollView> _participantsScrollRect;
  bool _autoFocusOnPlayer = true;
  std::vector<Ref<EntryWriter>> _entryWriters;
};

}  // namespace Pelorix
