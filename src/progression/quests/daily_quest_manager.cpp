/*
 * Keeps the current set of quests in a save file, draws a new set when the period ends, and pays
 * for claims. Quests count nothing themselves: each remembers a counter's value from its draw, and
 * the growth since then is its progress. Changes to the set or to a claim are saved before the
 * event about them is raised, and rewards are paid last. InitializeManager must have loaded the
 * save object before quests or statuses are read.
 */
#include "progression/quests/daily_quest_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "framework/popups/popup_opener.h"
#include "framework/savegame/save_game_manager.h"
#include "framework/savegame/saved_figures.h"
#include "gamedata/amounts.h"
#include "gamedata/counters/progression_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "gamedata/registry/game_wrapper.h"
#include "gamedata/time/time_manager.h"
#include "menus/hub/menu_handler.h"
#include "progression/badges/badge_manager.h"
#include "progression/metapopups/show_rewards.h"
#include "services/sessions/session_manager.h"

namespace Pelorix {
namespace {

using Status = DailyQuestRewardStatus;
using SavedQuest = std::pair<DailyQuest, std::pair<int, Status>>;

int CounterOf(const DailyQuest& quest) {
  return ProgressionManager::Instance()->GetCurrentProgression(quest.progressionId);
}

// The baseline is the counter as it stands now, so growth from before the draw does not count.
CurrentQuest Begin(const DailyQuest& quest) { return {.quest = quest, .baseline = CounterOf(quest)}; }

}  // namespace

REGISTER_TYPE(DailyQuestManager);

CurrentQuest CurrentQuest::FromValue(const Value& value) {
  const auto [quest, state] = Pelorix::FromValue<SavedQuest>(value);
  // Only Claimed matters in the stored status. Anything else means unclaimed, and GetStatus works
  // out the rest from the counter.
  return {quest, state.first, state.second == Status::Claimed};
}

Value CurrentQuest::ToValue() const {
  // An unclaimed quest is written as Unclaimable even when its goal is reached, because FromValue
  // would ignore the difference.
  return Coder<SavedQuest>::Write({quest, {baseline, claimed ? Status::Claimed : Status::Unclaimable}}, {});
}

int CurrentQuest::Progress() const { return HeldDifference(CounterOf(quest), baseline); }

// The claimed flag comes first, so a claimed quest stays so however the counter moves. Otherwise,
// with a baseline of 40 and a cap of 10, the quest is claimable once the counter reaches 50.
Status CurrentQuest::GetStatus() const {
  if (claimed) return Status::Claimed;
  return Progress() >= quest.ProgressionCap ? Status::Claimable : Status::Unclaimable;
}

void DailyQuestsDataObject::Describe(Type<DailyQuestsDataObject>& type) {
  type.Field("QuestsEnabled", &DailyQuestsDataObject::QuestsEnabled)
      .Field("DailyQuestStartTime", &DailyQuestsDataObject::DailyQuestStartTime)
      .Field("BigReward", &DailyQuestsDataObject::BigReward)
      .Field("BigRewardClaimed", &DailyQuestsDataObject::BigRewardClaimed)
      .Field("BigRewardsClaimed", &DailyQuestsDataObject::BigRewardsClaimed)
      .Field("CurrentQuests", &DailyQuestsDataObject::CurrentQuests);
}

void DailyQuestManager::Describe(Type<DailyQuestManager>& type) {
  type.Field("_rewardPopupOpener", &DailyQuestManager::_rewardPopupOpener);
}

Routine DailyQuestManager::InitializeManager() {
  // The later steps use these managers: the save holds the set, the counters give the baselines,
  // and the clock decides whether the period is over.
  co_await UntilInitialized<SaveGameManager, ProgressionManager, GameWrapper, SessionManager, TimeManager>();
  _dailyQuestsDataObject = SaveGameManager::Instance()->InitializeSaveFile<DailyQuestsDataObject>(
      TESSEL_SAVE_FILE_NAME, SessionManager::Instance()->GameUpdated());
  MendText(_dailyQuestsDataObject->DailyQuestStartTime);
  Listen(ProgressionManager::ProgressionUpdated, &DailyQuestManager::DailyQuestProgressionCheck);
  // Replaces an outdated set before initialization ends, so that whoever waits for this manager
  // does not meet the old one.
  CheckDailyQuestsTimer();
  Start(ResetQuestsRoutine());
  EndInitialization();

  // The wait for the badges comes after this manager's own initialization has ended, so a
  // BadgeManager that waits for this one is not held up.
  co_await UntilInitialized<BadgeManager>();
  StartQuestCheck();
}

void DailyQuestManager::Enabling() {
  ListenWhileEnabled(MenuHandler::OnMenuSoonToBeActive, &DailyQuestManager::OnMenuActivated);
}

void DailyQuestManager::Save() const { SaveGameManager::Instance()->SaveGame(TESSEL_SAVE_FILE_NAME); }

std::vector<Status> DailyQuestManager::GetQuestStatuses() const {
  std::vector<Status> statuses;
  for (const CurrentQuest& entry : GetDailyQuests()) statuses.push_back(entry.GetStatus());
  return statuses;
}

int DailyQuestManager::CountQuests(Status status) const {
  return static_cast<int>(std::ranges::count(GetQuestStatuses(), status));
}

// An id that is not in the current set also gives Unclaimable, so the result does not tell whether
// the quest exists.
Status DailyQuestManager::GetQuestStatus(const std::string& id) const {
  for (const CurrentQuest& entry : GetDailyQuests()) {
    if (entry.quest.Id == id) return entry.GetStatus();
  }
  return Status::Unclaimable;
}

bool DailyQuestManager::HasQuestToClaim() const {
  return _dailyQuestsDataObject->QuestsEnabled && CountQuests(Status::Claimable) > 0;
}

Status DailyQuestManager::GetBigRewardStatus() const {
  if (_dailyQuestsDataObject->BigRewardClaimed) return Status::Claimed;
  // Finished is not enough here: with two quests claimed and the third only claimable, the big
  // reward is still Unclaimable.
  return std::ranges::all_of(GetDailyQuests(), &CurrentQuest::claimed) ? Status::Claimable
                                                                       : Status::Unclaimable;
}

DateTime DailyQuestManager::GetDailyQuestStartTime() const {
  return TimeManager::StringToDateTime(_dailyQuestsDataObject->DailyQuestStartTime);
}

// Worked out from the saved start at each call, so a change to ResetTimerInMinutes also moves the
// end of the running period.
DateTime DailyQuestManager::EndTime() const {
  return GetDailyQuestStartTime() +
         TimeSpan::FromMinutes(Config<DailyQuestsConfigScriptable>()->ResetTimerInMinutes);
}

void DailyQuestManager::ResetQuests(const std::string& from, const std::string& fromId) {
  const auto config = Config<DailyQuestsConfigScriptable>();
  std::vector<DailyQuest> drawn = config->DailyQuests;
  // Removes random quests until the wanted number is left, so no pool entry is drawn twice and the
  // rest keep the pool's order. From 10 quests with 3 wanted, 7 go; a smaller pool is used whole.
  // The max turns a negative number into 0, as the loop would otherwise try to erase from an empty
  // list.
  while (Count(drawn) > std::max(0, config->NumberOfDailyQuests)) {
    drawn.erase(drawn.begin() + Random::Range(0, Count(drawn)));
  }

  DailyQuestsDataObject& data = *_dailyQuestsDataObject;
  data.CurrentQuests.clear();
  for (DailyQuest& quest : drawn) {
    // The size before the push is the quest's place: 0, 1, 2 and so on.
    quest.Sort = Count(data.CurrentQuests);
    data.CurrentQuests.push_back(Begin(quest));
  }
  data.DailyQuestStartTime = TimeManager::DateTimeToString(TimeManager::TimeNow());
  // Chosen by the number of big rewards claimed so far, and stored, so a claim that raises this
  // number does not change the current set's reward.
  data.BigReward = config->GetBigReward(data.BigRewardsClaimed);
  data.BigRewardClaimed = false;
  Save();
  OnDailyQuestsReset.Raise(from, fromId);
}

// A set that by the game's clock was drawn in the future (a save from before the game kept its own clock, or
// a damaged one) keeps its quests and begins its period again now, so it lasts one whole period longer at
// most.
void DailyQuestManager::CheckDailyQuestsTimer() {
  if (TimeManager::BeginAgainIfAhead(_dailyQuestsDataObject->DailyQuestStartTime)) Save();
  // At exactly the end time the old set still holds. The routine below therefore has to wake after
  // it.
  if (TimeManager::TimeNow() <= EndTime()) return;
  ResetQuests("Timer", fmt::format("{} Minutes", Config<DailyQuestsConfigScriptable>()->ResetTimerInMinutes));
}

Routine DailyQuestManager::ResetQuestsRoutine() {
  while (true) {
    // Drops the fraction and adds one second, so the wait ends just past the end: with 90.4
    // seconds left it is 91. Waiting only 90 would wake before the end, and the check would draw
    // nothing.
    co_await TimeManager::UntilTime(
        TimeManager::TimeNow() +
        TimeSpan::FromSeconds(std::trunc((EndTime() - TimeManager::TimeNow()).TotalSeconds()) + 1));
    CheckDailyQuestsTimer();
  }
}

void DailyQuestManager::DailyQuestProgressionCheck(ProgressionIds id, int newValue, int /*change*/,
                                                   int oldValue, const std::string& from,
                                                   const std::string& fromId) const {
  if (!_dailyQuestsDataObject->QuestsEnabled) return;
  // Goes through a copy, because a listener to the event may change the set during the loop.
  for (const CurrentQuest& entry : std::vector(GetDailyQuests())) {
    if (entry.claimed || entry.quest.progressionId != id) continue;
    const int goal = HeldSum(entry.baseline, entry.quest.ProgressionCap);
    // True only for the step that crosses the goal. With a goal of 50, a change from 48 to 51
    // raises the event, and one from 51 to 53 does not.
    if (oldValue < goal && newValue >= goal) {
      OnDailyQuestStatusChanged.Raise(entry.quest, Status::Claimable, from, fromId);
    }
  }
}

void DailyQuestManager::ClaimQuest(const std::string& id, const std::string& from,
                                   const std::string& fromId) {
  // By index, since a listener may draw a new set.
  for (int index = 0; index < Count(GetDailyQuests()); ++index) {
    CurrentQuest& entry = _dailyQuestsDataObject->CurrentQuests.at(index);
    if (entry.quest.Id != id || entry.GetStatus() != Status::Claimable) continue;
    // Marked and saved before the event and the payment, so a further claim of this quest finds it
    // Claimed and pays nothing.
    entry.claimed = true;
    // A copy, since a listener may replace the set and leave the reference invalid while the
    // reward is still to be paid.
    const DailyQuest quest = entry.quest;
    Save();
    OnDailyQuestStatusChanged.Raise(quest, Status::Claimed, from, fromId);
    Pay(quest.RewardId, from, fromId);
  }
}

bool DailyQuestManager::ClaimBigReward(const std::string& from, const std::string& fromId) {
  if (GetBigRewardStatus() != Status::Claimable) return false;
  DailyQuestsDataObject& data = *_dailyQuestsDataObject;
  data.BigRewardClaimed = true;
  data.BigRewardsClaimed = HeldSum(data.BigRewardsClaimed, 1);
  Save();
  OnBigRewardClaimed.Raise(from, fromId);
  // The grant gets these fixed names. The caller's from and fromId go to the event alone.
  Pay(data.BigReward, "DailyQuest", "BigReward");
  return true;
}

void DailyQuestManager::Pay(RewardIds rewardId, const std::string& from, const std::string& fromId) const {
  // The task is not awaited, so a claim does not wait for the reward popup to load.
  GiveAndShowRewards(_rewardPopupOpener, GameWrapper::Instance()->GetRewardConfig(rewardId), from, fromId);
}

// Puts another quest in the place of the given one and keeps its Sort, so the order of the set
// holds. The ids of the whole set are barred, the replaced one included, so the new quest is
// neither a double nor the same again. An unknown id changes nothing. The id is held by value,
// because a reference into the set would be overwritten before the event reports the old id.
void DailyQuestManager::RerollDailyQuest(std::string questId) {
  if (!_dailyQuestsDataObject) return;
  std::vector<std::string> currentIds;
  CurrentQuest* replaced = nullptr;
  for (CurrentQuest& entry : _dailyQuestsDataObject->CurrentQuests) {
    currentIds.push_back(entry.quest.Id);
    if (entry.quest.Id == questId) replaced = &entry;
  }
  std::optional<CurrentQuest> fresh = replaced ? GetRandomDailyQuest(currentIds) : std::nullopt;
  if (!fresh) return;
  fresh->quest.Sort = replaced->quest.Sort;
  *replaced = *fresh;
  Save();
  OnDailyQuestReroll.Raise(questId, fresh->quest, fresh->baseline);
}

std::optional<CurrentQuest> DailyQuestManager::GetRandomDailyQuest(
    const std::vector<std::string>& idsToIgnore) {
  std::vector<DailyQuest> pool = Config<DailyQuestsConfigScriptable>()->DailyQuests;
  std::erase_if(pool, [&](const DailyQuest& quest) { return std::ranges::count(idsToIgnore, quest.Id) > 0; });
  // An empty pool has no valid index to draw, so this must come before the last line.
  if (pool.empty()) return std::nullopt;
  return Begin(pool.at(Random::Range(0, Count(pool))));
}

void DailyQuestManager::OnMenuActivated(MenuIds menu) {
  if (menu != MenuIds::DailyQuests || _dailyQuestsDataObject->QuestsEnabled) return;
  if (PlayerProfileManager::Instance()->IsMenuLockedByProgress(menu)) return;
  // Set before the draw, whose save then stores it too. The new draw also takes new baselines, so
  // progress from before this visit does not count.
  _dailyQuestsDataObject->QuestsEnabled = true;
  ResetQuests("", "QuestsEnabled");
}

// At a start the quests' text tells of the set that the page shows. A text kept from a set that this start
// has replaced (the draw came before the badges listened) would promise rewards that are not there.
void DailyQuestManager::StartQuestCheck() const {
  const Ref<BadgeManager> badges = BadgeManager::Instance();
  // When only the big reward can be claimed, neither branch runs, and a notification that is
  // already there stays.
  if (HasQuestToClaim()) {
    badges->AddNavigationNotification(MenuIds::DailyQuests, BadgeManager::kClaimRewardsText);
  } else if (GetBigRewardStatus() != Status::Claimable) {
    badges->RemoveNavigationNotification(MenuIds::DailyQuests);
  }
}

}  // namespace Pelorix
