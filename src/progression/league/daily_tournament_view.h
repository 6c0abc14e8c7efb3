#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Pelorix {

class LeagueQuestItem;
class Text;

// The tournament's fish, and the player's score from them.
class DailyTournamentView : public Component {
 public:
  static void Describe(Type<DailyTournamentView>& type);

  void Refresh();

 private:
  void Enabling() override;

  std::vector<Ref<LeagueQuestItem>> _questItems;
  Ref<Text> _totalScoreLabel;
};

}  // namespace Pelorix
