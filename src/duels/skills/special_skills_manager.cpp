/*
 * Loads the skills of each side, takes shards for their use and counts down the time of those that
 * run. LoadSpecialSkills fills the two lists and UpdateSpecialSkills announces them, so loading
 * has to come first. A use goes from UseSpecialSkill through PayFor and BeginTimer into a RunTimer
 * routine, which lowers impactTimeLeft in the shared skill object and finishes in EndSkill. Timers
 * are found by skill object and not by button, so a button can be rebuilt while its skill runs.
 */
#include "duels/skills/special_skills_manager.h"

#include "duels/playsequence/match_data.h"
#include "duels/skills/special_skill_button.h"
#include "engine/engine.h"
#include "framework/tutorial/tutorial_manager.h"
#include "gamedata/inventory/inventory_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/registry/game_wrapper.h"

namespace Pelorix {
namespace {

constexpr int kComputerSkillCount = 2;
constexpr ItemStatIds kDurationStat = ItemStatIds::ItemStat5;

bool SkillsAreFree() { return CurrentTutorialStage() <= TutorialStepIds::Step9; }

// Gives a reference, so that PayFor can write the flag in MatchData through it. Any id but 1
// counts as the second slot, and any team but 1 as the second team.
int& UsedFlagOf(const SpecialSkillButton& button) {
  const bool first = button.GetButtonId() == 1;
  if (button.GetButtonTeam() == 1) return first ? MatchData::p1Powerup1Used : MatchData::p1Powerup2Used;
  return first ? MatchData::p2Powerup1Used : MatchData::p2Powerup2Used;
}

}  // namespace

REGISTER_TYPE(SpecialSkillsManager);

// An item without a config counts as 0 shards, so a result above 0 also proves that the config
// exists.
int SpecialSkillsManager::GetShards(ItemIds skillItem) {
  const auto config = GameWrapper::Instance()->GetItemConfig(skillItem);
  return config ? InventoryManager::Instance()->GetShardCount(config->shardId) : 0;
}

// An item without a config is passed over, so the list can end up shorter than the caller asked
// for. A level of 0 is read as level 1.
void SpecialSkillsManager::AddSpecialSkill(SpecialSkills& skills, ItemIds skillItem) {
  const auto config = GameWrapper::Instance()->GetItemConfig(skillItem);
  if (!config) return;
  const int level = std::max(1, InventoryManager::Instance()->GetItemLevel(skillItem));
  skills.push_back(MakeShared<SpecialSkill>(skillItem, config->GetStatForLevel(kDurationStat, level)));
}

std::vector<ItemIds> SpecialSkillsManager::GetRandomSpecialSkills(int count) {
  return InventoryManager::Instance()->GetRandomItems(ItemTypes::SkillItem, count, false);
}

// The free stages waive the shard for the first slot alone. At Step5 with no shards at all, only
// the first skill is added.
SpecialSkills SpecialSkillsManager::EquippedSkills() {
  const Ref<InventoryManager> inventory = InventoryManager::Instance();
  const ItemIds first = inventory->GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot1);
  const ItemIds second = inventory->GetEquippedItem(ItemTypes::SkillItem, ItemEquipSlot::Slot2);
  SpecialSkills skills;
  if (SkillsAreFree() || GetShards(first) > 0) AddSpecialSkill(skills, first);
  if (GetShards(second) > 0) AddSpecialSkill(skills, second);
  return skills;
}

void SpecialSkillsManager::LoadSpecialSkills(bool isMultiplayer) {
  _isMultiplayer = isMultiplayer;
  _aiSkillButtons.clear();
  _p1SpecialSkills = EquippedSkills();
  // A second call makes skill objects of its own, so the two sides share no running state or time
  // left.
  _p2SpecialSkills = isMultiplayer ? EquippedSkills() : SpecialSkills();
  if (isMultiplayer) return;
  for (const ItemIds item : GetRandomSpecialSkills(kComputerSkillCount))
    AddSpecialSkill(_p2SpecialSkills, item);
}

void SpecialSkillsManager::UpdateSpecialSkills() const {
  OnSpecialSkillsUpdated.Raise(1, _p1SpecialSkills, _isMultiplayer);
  OnSpecialSkillsUpdated.Raise(2, _p2SpecialSkills, _isMultiplayer);
}

void SpecialSkillsManager::SetSkillsActive(bool active) {
  // Turning this off pauses the timers: RunTimer keeps looping but subtracts nothing until it is
  // on again.
  _skillsActive = active;
  OnSkillActivityChanged.Raise(active);
}

void SpecialSkillsManager::UseSpecialSkill(const Ref<SpecialSkillButton>& button) {
  const Shared<SpecialSkill> skill = button->GetButtonSkill();
  skill->isUsable = false;
  if (!PayFor(*button)) return button->SetButtonState(false);
  // This must be set before the timer starts, because RunTimer ends a skill that it finds not
  // running.
  skill->isRunning = true;
  BeginTimer(button);
  OnSpecialSkillUsed.Raise(button->GetButtonTeam(), skill);
}

// True means that the skill may go ahead, also where nothing is owed: for the computer, and while
// skills are free.
bool SpecialSkillsManager::PayFor(const SpecialSkillButton& button) const {
  const bool isHuman = button.GetButtonTeam() == 1 || _isMultiplayer;
  if (!isHuman || SkillsAreFree()) return true;
  const ItemIds item = button.GetButtonSkill()->mySkill;
  if (GetShards(item) <= 0) return false;
  const ShardIds shard = GameWrapper::Instance()->GetItemConfig(item)->shardId;
  InventoryManager::Instance()->TakeShards(shard, 1, "Game", "PowerUpUsed");
  UsedFlagOf(button) = MatchData::kPowerupUsed;
  return true;
}

void SpecialSkillsManager::ReloadRunningSkill(const Ref<SpecialSkillButton>& button) {
  OnSpecialReloaded.Raise(button->GetButtonTeam(), button->GetButtonSkill());
  BeginTimer(button);
}

void SpecialSkillsManager::BeginTimer(const Ref<SpecialSkillButton>& button) {
  for (const Shared<SkillTimer>& timer : _timers) {
    // A skill that has a timer already only gets its new button. A second routine would take the
    // time off twice in each frame.
    if (timer->skill != button->GetButtonSkill()) continue;
    timer->button = button;
    return;
  }
  const auto timer = MakeShared<SkillTimer>(button->GetButtonSkill(), button->GetButtonTeam(), button);
  _timers.push_back(timer);
  timer->routine = Start(RunTimer(timer));
}

// The routine holds its own share of the timer, which therefore outlives its removal from _timers.
// With 0.01 seconds left and a frame of 0.02 the time drops to -0.01, and the skill ends one frame
// later. Clearing isRunning from outside ends it in the same way.
Routine SpecialSkillsManager::RunTimer(Shared<SkillTimer> timer) {
  SpecialSkill& skill = *timer->skill;
  while (skill.isRunning && skill.impactTimeLeft >= 0) {
    if (_skillsActive) {
      skill.impactTimeLeft -= GameTime::Delta();
      if (timer->button) timer->button->SetButtonAnimation(skill.Elapsed(), skill.impactTime);
    }
    co_await NextFrame();
  }
  if (timer->button) timer->button->SetButtonAnimation(1, 1);
  EndSkill(timer->team, timer->skill);
}

void SpecialSkillsManager::EndSpecialSkill(const Ref<SpecialSkillButton>& button) {
  EndSkill(button->GetButtonTeam(), button->GetButtonSkill());
}

// The timer is removed before the event is raised, so a listener that starts the same skill again
// gets a new one. The event is raised even if there was no timer.
void SpecialSkillsManager::EndSkill(int team, const Shared<SpecialSkill>& skill) {
  std::erase_if(_timers, [&](const Shared<SkillTimer>& timer) {
    if (timer->skill != skill) return false;
    timer->routine.Stop();
    return true;
  });
  skill->isRunning = false;
  OnSpecialSkillEnded.Raise(team, skill);
}

// This ends no skill: isRunning and the time left stay as they are, and OnSpecialSkillEnded is not
// raised.
void SpecialSkillsManager::StopSkillTimers() {
  StopAllRoutines();
  _timers.clear();
}

}  // namespace Pelorix
