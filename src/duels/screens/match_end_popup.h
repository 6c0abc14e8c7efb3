#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Pelorix {

class Button;
class Image;
class RewardedAdButton;
class Text;

// The result of a match: who played, the score, and how it went for the player.
class MatchEndPopup : public Component {
 public:
  static void Describe(Type<MatchEndPopup>& type);

  void Setup(const std::string& score, bool playerWon, bool forfeit);
  // Gives the quest button, where there is one, an action for one press.
  void AddButtonBehavior(std::function<void()> onClick);

 private:
  void SetNationalities() const;
  void OnClickQuests();

  Ref<Text> Score;
  Ref<Image> _flagPlayer;
  Ref<Image> _flagOpponent;
  Ref<Text> _nameTextPlayer;
  Ref<Text> _nameTextOpponent;
  Ref<SceneObject> _victory;
  Ref<SceneObject> _defeat;
  Ref<SceneObject> _forfeit;
  Ref<Button> _dailyQuestClaimButton;
  // Kept hidden: no ad doubles a match's reward.
  Ref<RewardedAdButton> _adButtonRewardsX2;
};

}  // namespace Pelorix
