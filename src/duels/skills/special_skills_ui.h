#pragma once

#include <functional>
#include <string>
#include <vector>

#include "duels/skills/special_skill.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class SpecialSkillAlignment;
class SpecialSkillButton;

// Builds the skill buttons of both sides. The static operations reach them from anywhere in a match, and do
// nothing for a player who has none.
class SpecialSkillsUI : public Component {
 public:
  static void Describe(Type<SpecialSkillsUI>& type);

  static void DisableSkillButton(int player, ItemIds item);
  static void DisableSkillButtons(int player);
  static void StopRunningSkill(int player, ItemIds item);
  // Makes every skill of the player usable again.
  static void ActivateSkillButtons(int player);

  // These three are about the player's first button.
  static void ShowNotification(int player, const std::string& text, bool usePulseAnimation);
  static void HideNotification(int player);
  static void AddButtonAction(int player, std::function<void()> action);

 private:
  using Buttons = std::vector<Ref<SpecialSkillButton>>;

  void Enabling() override;

  // Those that still exist.
  static Buttons ButtonsOf(int player);
  static Ref<SceneObject> FirstButtonOf(int player);
  void CreateSkillButtons(int player, const SpecialSkills& skills, bool isMultiplayer);
  static void ClearSavedButtons(int player);
  const Ref<SpecialSkillAlignment>& ContainerFor(int player, bool isMultiplayer) const;
  void PulsateButton(int team, int button);
  void StopButtonPulsation() { StopAllRoutines(); }
  static Routine Pulse(Ref<SceneObject> object);
  static Routine ChangeSize(Ref<SceneObject> object, float targetScale, float duration);

  static inline Buttons _player1Buttons;
  static inline Buttons _player2Buttons;

  Template _skillButton;
  Ref<SpecialSkillAlignment> _leftAlignHorizontal;
  Ref<SpecialSkillAlignment> _rightAlignHorizontal;
  Ref<SpecialSkillAlignment> _leftAlignVertical;
  Ref<SpecialSkillAlignment> _rightAlignVertical;
};

}  // namespace Pelorix
