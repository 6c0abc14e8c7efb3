#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "progression/league/league_entry.h"

namespace Pelorix {

class Image;
class RewardConfigScriptable;
class Sprite;
class Text;

// One row of a league's table. It is filled once: a table that changes makes new rows.
class EntryWriter : public Component {
 public:
  static void Describe(Type<EntryWriter>& type);

  // `reward` is what the row's placement would win, and may be empty.
  void SetEntryData(const LeagueEntry& entry, const Shared<RewardConfigScriptable>& reward);
  const LeagueEntry& GetEntry() const { return _entry; }

 private:
  void SetPlacement(int placement);
  void SetReward(const Shared<RewardConfigScriptable>& reward);
  void SetFlag(Nationalities nationality);
  void SetWins(int wins);
  void SetGoalDifference(int goalDifference);
  void SetIsPlayer(bool isPlayer);
  void SetPlacementChangeIcon(int lastChange);

  Ref<Text> _placementText;
  Ref<Text> _nameText;
  Ref<Text> _scoreText;
  // A table of scores alone leaves these two out.
  Ref<Text> _winsText;
  Ref<Text> _goalDifferenceText;
  Ref<Text> _rewardText;
  Ref<Image> _flagImage;
  Ref<Image> _rewardImage;
  Ref<Image> _placementChange;
  // Stands in for the text of the first few placements.
  Ref<Image> _medalImage;
  std::vector<Shared<Sprite>> _medals;
  // For even placements, odd ones, and the player.
  Shared<Sprite> _background1;
  Shared<Sprite> _background2;
  Shared<Sprite> _isPlayerSprite;
  Color _relegationColor;
  Ref<SceneObject> _playerArrow;

  LeagueEntry _entry;
};

}  // namespace Pelorix
