/*
 * Turns the skill lists that the manager announces into buttons, and lets a match hide, revive and
 * pulse them. Enabling subscribes and then asks for the lists, which brings one CreateSkillButtons
 * call for each player. The buttons are kept in two static lists, and the static operations go
 * through ButtonsOf to reach them. The flags and times they change belong to the shared skill
 * objects, which the manager's timers read as well.
 */
#include "duels/skills/special_skills_ui.h"

#include "duels/skills/special_skill_alignment.h"
#include "duels/skills/special_skill_button.h"
#include "duels/skills/special_skills_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "gamedata/inventory/inventory_manager.h"
#include "menus/hub/notification_bubble.h"

namespace Pelorix {
namespace {

// A pulse begins quick and wide, and every swing is slower than the one before.
constexpr float kPulseFirstSeconds = 0.8f;
constexpr float kPulseSlowdownSeconds = 0.6f;
constexpr float kPulseLongestSeconds = 6;
constexpr float kPulseFirstSwing = 0.1f;
constexpr float kPulseLaterSwing = 0.05f;
// ChangeSize stops within this distance of its target.
constexpr float kPulseTolerance = 0.005f;

// Any skill that is not in the first slot is taken to be in the second.
int SlotOf(ItemIds skill) {
  return skill == InventoryManager::Instance()->GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot1)
             ? 1
             : 2;
}

void Disable(const SpecialSkillButton& button) {
  button.HideSkillButton();
  button.GetButtonSkill()->isUsable = false;
}

Ref<NotificationBubble> BubbleOf(const Ref<SceneObject>& button) {
  return button ? button->GetInChildren<NotificationBubble>(true) : nullptr;
}

}  // namespace

REGISTER_TYPE(SpecialSkillsUI);

void SpecialSkillsUI::Describe(Type<SpecialSkillsUI>& type) {
  type.Field("_skillButton", &SpecialSkillsUI::_skillButton)
      .Field("_leftAlignHorizontal", &SpecialSkillsUI::_leftAlignHorizontal)
      .Field("_rightAlignHorizontal", &SpecialSkillsUI::_rightAlignHorizontal)
      .Field("_leftAlignVertical", &SpecialSkillsUI::_leftAlignVertical)
      .Field("_rightAlignVertical", &SpecialSkillsUI::_rightAlignVertical);
}

void SpecialSkillsUI::Enabling() {
  ListenWhileEnabled(SpecialSkillsManager::OnSpecialSkillsUpdated, &SpecialSkillsUI::CreateSkillButtons);
  ListenWhileEnabled(SpecialSkillsManager::OnPulsateSkillButton, &SpecialSkillsUI::PulsateButton);
  ListenWhileEnabled(SpecialSkillsManager::OnStopPulsateSkillButton, &SpecialSkillsUI::StopButtonPulsation);
  // The listeners have to be in place by now, since this raises the lists at once and they would
  // be missed otherwise.
  SpecialSkillsManager::Instance()->UpdateSpecialSkills();
}

// The result is a copy, so callers may destroy buttons while they loop over it. Vanished buttons
// are dropped from the copy alone, which means that positions count the living ones.
SpecialSkillsUI::Buttons SpecialSkillsUI::ButtonsOf(int player) {
  Buttons buttons = player == 1 ? _player1Buttons : player == 2 ? _player2Buttons : Buttons();
  std::erase(buttons, nullptr);
  return buttons;
}

Ref<SceneObject> SpecialSkillsUI::FirstButtonOf(int player) {
  const Buttons buttons = ButtonsOf(player);
  return buttons.empty() ? nullptr : &buttons.front()->Owner();
}

const Ref<SpecialSkillAlignment>& SpecialSkillsUI::ContainerFor(int player, bool isMultiplayer) const {
  if (isMultiplayer) return player == 1 ? _leftAlignVertical : _rightAlignVertical;
  return player == 1 ? _rightAlignHorizontal : _leftAlignHorizontal;
}

void SpecialSkillsUI::CreateSkillButtons(int player, const SpecialSkills& skills, bool isMultiplayer) {
  if (player != 1 && player != 2) return;
  // The old buttons are found through the saved list, so they must go before the new list replaces
  // it.
  ClearSavedButtons(player);
  const bool isComputer = player == 2 && !isMultiplayer;
  const Ref<SpecialSkillAlignment> container = ContainerFor(player, isMultiplayer);
  container->SetAlignment(isMultiplayer);

  Buttons buttons;
  for (const Shared<SpecialSkill>& skill : skills) {
    const auto button = Instantiate(_skillButton, container->Owner())->Get<SpecialSkillButton>();
    button->SetupSkillButton(player, skill,
                             isComputer ? SpecialSkillButton::kComputerId : SlotOf(skill->mySkill));
    button->SetupPressArea(isMultiplayer ? container->GetMultiplayerButtonPressArea()
                                         : container->GetSingleplayerButtonPressArea());
    // Only the first child is switched off. The button itself stays active, and the match can
    // still fire the computer's skill through it.
    if (isComputer) button->HideSkillButton();
    buttons.push_back(button);
  }
  (player == 1 ? _player1Buttons : _player2Buttons) = buttons;
  if (isComputer) SpecialSkillsManager::Instance()->SetAISkillButtons(buttons);
}

void SpecialSkillsUI::ClearSavedButtons(int player) {
  for (const auto& button : ButtonsOf(player)) {
    // Switched off at once, so that it neither listens nor keeps its place for the rest of the frame.
    button->Owner().SetActive(false);
    button->Owner().Destroy();
  }
}

void SpecialSkillsUI::DisableSkillButton(int player, ItemIds item) {
  for (const auto& button : ButtonsOf(player)) {
    if (button->GetButtonSkill()->mySkill == item) Disable(*button);
  }
}

void SpecialSkillsUI::DisableSkillButtons(int player) {
  for (const auto& button : ButtonsOf(player)) Disable(*button);
}

// Only the flag is cleared here. The manager's RunTimer notices it at its next check and then ends
// the skill, event included.
void SpecialSkillsUI::StopRunningSkill(int player, ItemIds item) {
  for (const auto& button : ButtonsOf(player)) {
    if (button->GetButtonSkill()->mySkill == item) button->GetButtonSkill()->isRunning = false;
  }
}

void SpecialSkillsUI::ActivateSkillButtons(int player) {
  for (const auto& button : ButtonsOf(player)) {
    SpecialSkill& skill = *button->GetButtonSkill();
    skill.isUsable = true;
    // A skill that is still running keeps the time it has left, while the others start again from
    // their full time.
    if (!skill.isRunning) skill.impactTimeLeft = skill.impactTime;
    // A duration of 0 draws the fill full. For a running skill the timer draws over it while
    // skills are active.
    button->SetButtonAnimation(0, 0);
    button->SetButtonState(true);
    button->ShowSkillButton();
  }
}

void SpecialSkillsUI::ShowNotification(int player, const std::string& text, bool usePulseAnimation) {
  if (const auto bubble = BubbleOf(FirstButtonOf(player))) bubble->ShowNotification(text, usePulseAnimation);
}

void SpecialSkillsUI::HideNotification(int player) {
  if (const auto bubble = BubbleOf(FirstButtonOf(player))) bubble->HideNotification();
}

// The action belongs to the button that is first now. When the buttons are rebuilt it has to be
// added again.
void SpecialSkillsUI::AddButtonAction(int player, std::function<void()> action) {
  if (const auto button = FirstButtonOf(player))
    button->Get<Button>()->OnClick.SubscribeForever(std::move(action));
}

void SpecialSkillsUI::PulsateButton(int team, int button) {
  const Buttons buttons = ButtonsOf(team);
  // An index outside the list is ignored. The first child is scaled because it holds what is seen,
  // and the button's own scale stays untouched.
  if (button >= 0 && button < std::ssize(buttons)) Start(Pulse(buttons.at(button)->Owner().Child(0)));
}

// The targets run 1.1, 0.9, then 1.05, 0.95 over and over. The durations are 0.8, 1.4, 2.0 seconds
// and so on, and stay at 6 from the tenth change. It goes on until the object is gone or the
// routines are stopped, and the size then stays where it was.
Routine SpecialSkillsUI::Pulse(Ref<SceneObject> object) {
  float seconds = kPulseFirstSeconds;
  for (float swing = kPulseFirstSwing; object; swing = kPulseLaterSwing) {
    for (const float target : {1 + swing, 1 - swing}) {
      co_await ChangeSize(object, target, seconds);
      seconds = std::min(seconds + kPulseSlowdownSeconds, kPulseLongestSeconds);
    }
  }
}

// Each step starts from the current size while progress keeps growing, so the target is reached
// sooner than a straight run would. From 1 to 1.1, with progress 0.1 and then 0.2, the size goes
// to 1.01 and then 1.028. The object is tested again in each frame, as it may be destroyed during
// the wait.
Routine SpecialSkillsUI::ChangeSize(Ref<SceneObject> object, float targetScale, float duration) {
  float progress = 0;
  while (object && std::abs(object->LocalScale().x - targetScale) > kPulseTolerance) {
    progress += GameTime::RealDelta() / duration;
    object->SetLocalScale(Vec3(Lerp(Vec2(object->LocalScale()), Vec2(targetScale), progress), 1));
    co_await NextFrame();
  }
}

}  // namespace Pelorix
