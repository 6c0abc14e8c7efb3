#pragma once

#include "duels/skills/special_skill.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Pelorix {

class Image;

// Fires one skill, and shows how much of its time is left. Its first child holds all that is seen of it.
class SpecialSkillButton : public Component {
 public:
  static constexpr int kComputerId = -1;

  static void Describe(Type<SpecialSkillButton>& type);

  // `id` is the equipment slot that the skill came from, or kComputerId.
  void SetupSkillButton(int team, Shared<SpecialSkill> skill, int id);
  void SetupPressArea(const Vec2& size) const;
  // The click.
  void SkillButton();

  // A duration of 0 shows the fill full.
  void SetButtonAnimation(float timeElapsed, float animationDuration) const;
  void SetInteractability(bool interactable) const;
  // Lights or dims it, unless it is frozen.
  void SetButtonState(bool on) const;
  void HideSkillButton() const { Owner().Child(0)->SetActive(false); }
  void ShowSkillButton() const { Owner().Child(0)->SetActive(true); }

  const Shared<SpecialSkill>& GetButtonSkill() const { return _mySkill; }
  int GetButtonTeam() const { return _myTeam; }
  int GetButtonId() const { return _buttonId; }
  bool GetButtonFreezed() const { return _buttonFreezed; }

 private:
  void Enabling() override;

  void SetSkillSprite() const;
  Routine ReloadInNextFrame();
  bool Fires(int team, ItemIds skill) const {
    return team == _myTeam && _mySkill && _mySkill->mySkill == skill;
  }
  void FreezeSpecialSkillButton(int team, ItemIds skill);
  void UnFreezeSpecialSkillButton(int team, ItemIds skill);

  Shared<SpecialSkill> _mySkill;
  int _myTeam = 0;
  bool _buttonFreezed = false;
  int _buttonId = kComputerId;
  Ref<Image> _buttonBG;
  Ref<Image> _skillImage;
  Ref<Image> _pressArea;
};

}  // namespace Pelorix
