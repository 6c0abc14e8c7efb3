#pragma once

#include <vector>

#include "duels/skills/special_skill.h"
#include "framework/bootstrap/generic_singleton.h"

namespace Pelorix {

class SpecialSkillButton;

// Loads the skills of both sides of a match, charges for their use and times them. What a skill does is up to
// the match that listens; the fishing world has none. Teams and players are numbered 1 and 2.
class SpecialSkillsManager : public GenericSingleton<SpecialSkillsManager> {
 public:
  using Buttons = std::vector<Ref<SpecialSkillButton>>;
  // Team, skill.
  using SkillEvent = Event<int, Shared<SpecialSkill>>;

  // Player, skills, isMultiplayer.
  static inline Event<int, SpecialSkills, bool> OnSpecialSkillsUpdated;
  static inline SkillEvent OnSpecialSkillUsed;
  static inline SkillEvent OnSpecialReloaded;
  static inline SkillEvent OnSpecialSkillEnded;
  static inline Event<bool> OnSkillActivityChanged;
  // Team, index of the button.
  static inline Event<int, int> OnPulsateSkillButton;
  static inline Event<int, int> OnStopPulsateSkillButton;
  // Team, skill.
  static inline Event<int, ItemIds> FreezeSpecialSkillButton;
  static inline Event<int, ItemIds> UnFreezeSpecialSkillButton;

  SpecialSkillsManager() { _dontDestroyOnLoad = false; }

  void LoadSpecialSkills(bool isMultiplayer);
  void UpdateSpecialSkills() const;
  // Buttons fire and timers run only while this is on.
  void SetSkillsActive(bool active);
  bool GetSkillsActive() const { return _skillsActive; }
  // The hidden buttons through which a match fires the computer's skills.
  void SetAISkillButtons(Buttons buttons) { _aiSkillButtons = std::move(buttons); }
  const Buttons& GetAISkillButtons() const { return _aiSkillButtons; }

  void UseSpecialSkill(const Ref<SpecialSkillButton>& button);
  // Hands a running skill over to its new button.
  void ReloadRunningSkill(const Ref<SpecialSkillButton>& button);
  void EndSpecialSkill(const Ref<SpecialSkillButton>& button);
  void StopSkillTimers();

  void FreezeSkillButton(int team, ItemIds skill) const { FreezeSpecialSkillButton.Raise(team, skill); }
  void UnFreezeSkillButton(int team, ItemIds skill) const { UnFreezeSpecialSkillButton.Raise(team, skill); }
  void PulsateSkillButtons(int team, int button) const { OnPulsateSkillButton.Raise(team, button); }
  void StopPulsateSkillButtons(int team, int button) const { OnStopPulsateSkillButton.Raise(team, button); }

  static int GetShards(ItemIds skillItem);
  static void AddSpecialSkill(SpecialSkills& skills, ItemIds skillItem);
  // Distinct ones; all that there are when those are fewer.
  static std::vector<ItemIds> GetRandomSpecialSkills(int count);

 private:
  // The one timer of a running skill. Its button may be replaced while it runs.
  struct SkillTimer {
    Shared<SpecialSkill> skill;
    int team;
    Ref<SpecialSkillButton> button;
    RoutineHandle routine = {};
  };

  static SpecialSkills EquippedSkills();
  bool PayFor(const SpecialSkillButton& button) const;
  void BeginTimer(const Ref<SpecialSkillButton>& button);
  Routine RunTimer(Shared<SkillTimer> timer);
  void EndSkill(int team, const Shared<SpecialSkill>& skill);

  SpecialSkills _p1SpecialSkills;
  SpecialSkills _p2SpecialSkills;
  Buttons _aiSkillButtons;
  std::vector<Shared<SkillTimer>> _timers;
  bool _skillsActive = false;
  bool _isMultiplayer = false;
};

}  // namespace Pelorix
