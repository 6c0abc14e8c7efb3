/*
 * Shows one special skill as a button whose background drains while the skill runs.
 * SetupSkillButton must come first, as it supplies the skill that the other methods read. A press
 * goes to SpecialSkillsManager, whose events in turn light, dim or freeze the button while it is
 * enabled. The skill is shared, so a button set up in the middle of a run picks up its progress.
 */
#include "duels/skills/special_skill_button.h"

#include "duels/skills/special_skills_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/registry/show_icon.h"

namespace Pelorix {

constexpr float kDimmedAlpha = 0.6f;

REGISTER_TYPE(SpecialSkillButton);

void SpecialSkillButton::Describe(Type<SpecialSkillButton>& type) {
  type.Field("_buttonBG", &SpecialSkillButton::_buttonBG)
      .Field("_skillImage", &SpecialSkillButton::_skillImage)
      .Field("_pressArea", &SpecialSkillButton::_pressArea)
      .Action("SkillButton", &SpecialSkillButton::SkillButton);
}

void SpecialSkillButton::Enabling() {
  using Manager = SpecialSkillsManager;
  ListenWhileEnabled(Manager::OnSkillActivityChanged, &SpecialSkillButton::SetButtonState);
  ListenWhileEnabled(Manager::FreezeSpecialSkillButton, &SpecialSkillButton::FreezeSpecialSkillButton);
  ListenWhileEnabled(Manager::UnFreezeSpecialSkillButton, &SpecialSkillButton::UnFreezeSpecialSkillButton);
}

void SpecialSkillButton::SetupSkillButton(int team, Shared<SpecialSkill> skill, int id) {
  _buttonId = id;
  _myTeam = team;
  _mySkill = std::move(skill);
  SetSkillSprite();
  if (_mySkill->isRunning) {
    // With an impactTime of 10 and 4 left, 6 have elapsed and the background is 0.4 full. A spent
    // skill gets 1 of 1, which is empty.
    SetButtonAnimation(_mySkill->Elapsed(), _mySkill->impactTime);
    Start(ReloadInNextFrame());
  } else if (!_mySkill->isUsable) {
    SetButtonAnimation(1, 1);
  }
}

Routine SpecialSkillButton::ReloadInNextFrame() {
  co_await NextFrame();
  // The run may have ended during that frame, and then there is nothing to resume.
  if (!_mySkill->isRunning) co_return SetButtonAnimation(1, 1);
  SpecialSkillsManager::Instance()->ReloadRunningSkill(this);
}

void SpecialSkillButton::SetSkillSprite() const {
  ShowIcon(_skillImage, GameWrapper::Instance()->GetItemIconAsync(_mySkill->mySkill));
}

void SpecialSkillButton::SetupPressArea(const Vec2& size) const {
  UiRect::Of(_pressArea->Owner()).SetSizeDelta(size);
}

void SpecialSkillButton::SkillButton() {
  const Ref<SpecialSkillsManager> manager = SpecialSkillsManager::Instance();
  // A press counts only with a skill that is still usable, and while the manager has skills
  // active.
  if (!_mySkill || !_mySkill->isUsable || !manager->GetSkillsActive()) return;
  manager->UseSpecialSkill(this);
  SetInteractability(false);
}

void SpecialSkillButton::SetButtonAnimation(float timeElapsed, float animationDuration) const {
  // A duration of 0 gives a full background instead of a division by zero.
  _buttonBG->SetFillAmount(animationDuration > 0 ? 1 - timeElapsed / animationDuration : 1);
}

void SpecialSkillButton::SetInteractability(bool interactable) const {
  Owner().Get<Button>()->SetInteractable(interactable);
  for (const Ref<Image>& image : {_buttonBG, _skillImage, _pressArea}) image->SetBlocksTouches(interactable);
}

void SpecialSkillButton::SetButtonState(bool on) const {
  // A frozen button ignores activity changes. That is why freezing dims it before setting the
  // flag, and unfreezing clears the flag before lighting it.
  if (_buttonFreezed) return;
  // `on` is only a permission: a spent skill stays dimmed even after an unfreeze.
  const bool lit = on && _mySkill && _mySkill->isUsable;
  SetInteractability(lit);
  _skillImage->SetAlpha(lit ? 1 : kDimmedAlpha);
  // Takes over the icon's whole colour, not just its alpha.
  _buttonBG->SetColor(_skillImage->GetColor());
}

void SpecialSkillButton::FreezeSpecialSkillButton(int team, ItemIds skill) {
  if (!Fires(team, skill)) return;
  SetButtonState(false);
  _buttonFreezed = true;
}

void SpecialSkillButton::UnFreezeSpecialSkillButton(int team, ItemIds skill) {
  if (!Fires(team, skill)) return;
  _buttonFreezed = false;
  SetButtonState(true);
}

}  // namespace Pelorix
