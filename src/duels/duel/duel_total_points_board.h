#pragma once

#include "engine/scene/component.h"

namespace Pelorix {

class Text;

// One side's name and total during a duel. What is seen of it is its first child.
class DuelTotalPointsBoard : public Component {
 public:
  static void Describe(Type<DuelTotalPointsBoard>& type);

 private:
  void Wake() override { Show(false); }
  void Enabling() override;

  void OnDuelStart();
  void ShowTotal(int fish1Points, int fish2Points);
  void ShowDuringDuel(bool show);
  void Show(bool show);

  bool _isPlayerBoard = false;
  Ref<Text> _boardNameText;
  Ref<Text> _boardScoreText;
};

}  // namespace Pelorix
