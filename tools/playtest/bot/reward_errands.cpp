// Unlocking and claiming chests, claiming quests, and collecting level rewards.

#include "engine/scene/scene_object.h"
#include "fishing/player/player_character.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "menus/hub/menu_base.h"
#include "menus/hub/menu_handler.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"
#include "progression/badges/badge_manager.h"
#include "progression/chests/timed_chest_manager.h"
#include "progression/metapopups/player_level_up_popup.h"
#include "progression/quests/daily_quest_manager.h"

namespace Pelorix {

namespace {

constexpr int kChestSlots = 4;
constexpr double kSettlingSeconds = 0.8;

// It waits only after a tap that landed, so in a chain of alternatives a miss moves on to the next
// at once.
bool TapAndLook(std::string_view control) {
  if (!Bot::Tap(control)) return false;
  Playtest::Wait(kSettlingSeconds);
  return true;
}

// A chest that is ready, or else the quickest that can be started. The bot spends no gems on chests.
Shared<TimedChest> ChestToTend() {
  const Ref<TimedChestManager> chests = TimedChestManager::Instance();
  Shared<TimedChest> quickest;
  for (int slot = 1; slot <= kChestSlots; ++slot) {
    const Shared<TimedChest> chest = chests->GetChest(slot);
    if (!chest) continue;
    if (chest->GetStatus() == TimedChestStatus::Claimable) return chest;
    // On a tie the lower slot stays: with 3 hours in slot 1 and 1 hour in slots 2 and 4, it is
    // slot 2.
    if (!quickest || chest->TimeLeftSeconds() < quickest->TimeLeftSeconds()) quickest = chest;
  }
  // While one chest is unlocking, no other is started, though a claimable one has already been
  // returned above.
  return chests->IsAnyChestUnlocking() ? nullptr : quickest;
}

bool TendChests(Bot& bot) {
  if (!TimedChestManager::IsInitialized()) return false;
  const Shared<TimedChest> chest = ChestToTend();
  if (!chest) return false;
  // If the slot cannot be tapped, the turn goes to the handle instead, and the chest is left for a
  // later turn.
  if (!TapAndLook(fmt::format("ChestRow(Clone)/Slot{}", chest->ChestSlotId)))
    return TapAndLook("Handle/Tucked");
  // Read before the next tap, which may change the status; the tally needs to know what the chest
  // was.
  const bool isReady = chest->GetStatus() == TimedChestStatus::Claimable;
  if (TapAndLook("Body/Main")) bot.Achieved(isReady ? "chests claimed" : "chests started");
  if (!isReady) Bot::Tap("Close");
  return true;
}

// Quests begin with the first visit to their page.
bool QuestsNeedAVisit() {
  // The badges are asked only once their manager is initialized, and only if the page can be
  // reached at all.
  if (!BadgeManager::IsInitialized() || !MenuBase::IsReachable(MenuIds::DailyQuests)) return false;
  const Ref<DailyQuestManager> quests = DailyQuestManager::Instance();
  return !quests->GetDailyQuestsDataObject().QuestsEnabled || BadgeManager::QuestOpenToClaim() ||
         quests->GetBigRewardStatus() == DailyQuestRewardStatus::Claimable;
}

// The page is in the main menu only.
bool ClaimQuests(Bot& bot) {
  // With nothing left to claim, the habit acts only to leave the quests page, and otherwise gives
  // up the turn.
  if (!QuestsNeedAVisit())
    return MenuHandler::ActiveMenu == MenuIds::DailyQuests && TapAndLook("HomeTab/Tab");
  // From the world the way leads out through the menu: Leave if it is showing, or else the button
  // that opens the menu, with Leave to follow on a later turn.
  if (CanWalk() && !PlayerCharacter::isDueling) return TapAndLook("Leave") || TapAndLook("OpenMenu");
  if (TapAndLook("ClaimQuest")) {
    bot.Achieved("quests claimed");
  } else if (TapAndLook("ClaimBig")) {
    bot.Achieved("big rewards claimed");
  } else {
    // One step of the way per turn. The first control that can be tapped wins, and the next turn
    // looks again from there.
    return TapAndLook("Leave") || TapAndLook("Buttons/Menu") || TapAndLook("QuestsTab/Tab");
  }
  return true;
}

bool CollectLevelReward(Bot& bot) {
  const Ref<Popup> popup =
      PopupManager::InstanceExists() ? PopupManager::Instance()->GetActivePopup() : nullptr;
  // The tap comes last, so that Claim on any other popup is not pressed and counted as a level
  // reward.
  if (!popup || !popup->Owner().Get<PlayerLevelUpPopup>() || !Bot::Tap("Claim")) return false;
  bot.Achieved("level rewards collected");
  return true;
}

const Habit kLevelUp("collect a level reward", Habit::Priority::Prompt, CollectLevelReward);
const Habit kChests("chests", Habit::Priority::Errand, TendChests);
const Habit kQuests("quests", Habit::Priority::Errand, ClaimQuests);

}  // namespace

}  // namespace Pelorix
