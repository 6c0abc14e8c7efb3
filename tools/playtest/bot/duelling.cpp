#include "playtest/bot/duelling.h"

#include <fmt/format.h>

#include "duels/ai/ai_character.h"
#include "duels/duel/duel_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "playtest/playtest.h"

namespace Pelorix {

namespace {

constexpr const char* kWon = "duels won";
constexpr const char* kLost = "duels lost";

// With those of the duel itself: about as much fishing alone as duelling.
constexpr int kFishPerDuel = 12;
// A fisher who is nearer than this has had the chance to challenge.
constexpr float kWithinEarshot = 3.5f;
constexpr float kWorthTheWalk = 20;
// While nobody will duel, it goes back to fishing between its searches.
constexpr double kLookingSeconds = 20;
constexpr double kLookingPeriodSeconds = 60;
constexpr double kStrideSeconds = 1;
constexpr double kReadingSeconds = 1.5;

bool FeelsLikeADuel(const Bot& bot) {
  return bot.Tally("fish caught") >= kFishPerDuel * (bot.Tally(kWon) + bot.Tally(kLost)) + kFishPerDuel / 2;
}

// Goes for the target fish for which it has fewer points.
bool SwitchLure(Bot&) {
  if (!DuelManager::IsDuelActive() || PlayerCharacter::isFishing) return false;
  const Ref<DuelManager> duel = DuelManager::Instance();
  const auto& best = duel->PlayerScores().best;
  const int wanted = best.at(1) < best.at(0) ? 1 : 0;
  const ItemIds equipped = FishingGameManager::Instance()->GetEquippedLureId();
  if (duel->GetSelectedDuelLures().at(wanted)->itemId == equipped) return false;
  return Bot::Tap(wanted == 0 ? "LureOne" : "LureTwo");
}

bool LookForDuel(Bot& bot) {
  if (!FeelsLikeADuel(bot)) return false;
  const bool isLooking = std::fmod(GameTime::PreciseReal(), kLookingPeriodSeconds) < kLookingSeconds;
  return AcceptChallenge(bot) || (isLooking && ApproachFisher(bot));
}

const Habit kPick("duel: pick a lure", Habit::Priority::Prompt, PickLure);
const Habit kClaim("duel: claim the reward", Habit::Priority::Prompt, ClaimDuelReward);
const Habit kSwitch("duel: switch lure", Habit::Priority::Busy, SwitchLure);
// After the island's errands, which go by name.
const Habit kLook("look for a duel", Habit::Priority::Errand, LookForDuel);

}  // namespace

bool ApproachFisher(Bot& bot) {
  if (!CanWalk() || PlayerCharacter::isDueling) return false;
  const Vec3 here = PlayerCharacter::GetPlayerTransform()->Position();
  std::optional<Vec3> nearest;
  for (const Ref<AICharacter>& fisher : Scenes::FindAll<AICharacter>()) {
    const Vec3 place = fisher->Owner().Position();
    const float distance = glm::distance(place, here);
    if (fisher->GetCurrentState() == AICharacter::AIState::Fish || distance < kWithinEarshot) continue;
    if (distance < (nearest ? glm::distance(*nearest, here) : kWorthTheWalk) && CanBeWalkedTo(place)) {
      nearest = place;
    }
  }
  if (nearest) WalkTowards(bot, *nearest, kStrideSeconds);
  return nearest.has_value();
}

bool AcceptChallenge(Bot&) { return Bot::Tap("Challenge/Accept"); }

bool PickLure(Bot& bot) {
  if (!PlayerCharacter::isDueling || DuelManager::IsDuelActive()) return false;
  // An offer has two lures at the least, and they are in no order.
  if (!Bot::Tap(fmt::format("Offer{}", bot.Whims().Range(1, 3)))) return false;
  return Bot::Tap("StartDuel");
}

bool ClaimDuelReward(Bot& bot) {
  if (!DuelManager::InstanceExists() || !DuelManager::Instance()->DuelAICharacter()) return false;
  if (PlayerCharacter::isDueling || !Bot::Find("ClaimDuel")) return false;
  Playtest::Wait(kReadingSeconds);
  // Meanwhile the world, and the duel with it, may have been left.
  if (!DuelManager::InstanceExists()) return true;
  const bool won = DuelManager::Instance()->IsPlayerWinner();
  if (Bot::Tap("ClaimDuel")) bot.Achieved(won ? kWon : kLost);
  return true;
}

}  // namespace Pelorix
