#pragma once

#include "progression/league/league_table_view.h"

namespace Pelorix {

class Text;

// A league's whole table, under its name and a countdown to its end.
class LeaguePage : public LeagueTableView {
 public:
  static void Describe(Type<LeaguePage>& type);

 protected:
  // From Enabling. Builds the table, and again whenever the manager reports a change.
  template <class Manager>
  void Follow() {
    for (Event<>* changed : {&Manager::leagueScoreEvent, &Manager::leagueEndEvent,
                             &Manager::OnPlayerNameUpdated, &Manager::OnPlayerNationalityUpdated})
      ListenWhileEnabled(*changed, &LeaguePage::UpdateLeague);
    UpdateLeague();
  }

  void UpdateLeague();
  // The heading, and whatever else goes with the new rows.
  virtual void Decorate() = 0;

  Ref<Text> _leagueNameText;

 private:
  Routine UpdateTimeLeft();

  Ref<Text> _leagueTimeText;
  RoutineHandle _countdown;
};

}  // namespace Pelorix
