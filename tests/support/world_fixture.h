#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "fishing/islands/bridge.h"
#include "fishing/islands/island_trigger.h"
#include "fishing/markets/fish_market.h"
#include "fishing/player/nav_mesh_character_controller.h"
#include "fishing/player/player_character.h"
#include "fishing/state/fishing_game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/walking.h"
#include "support/saves.h"
#include "support/testing.h"

// What the tests of the islands, the markets and the player share.
namespace Pelorix::World {

// As many as the archipelago has; each has a trigger of its own.
inline int IslandCount() {
  return int(Template("world/archipelago").Root().GetAllInChildren<IslandTrigger>(true).size());
}

// The sea that the islands' triggers cover, from the least x and z to the greatest.
inline std::pair<Vec3, Vec3> IslandBounds() {
  Vec3 least(kInfinity), greatest(-kInfinity);
  for (const Ref<IslandTrigger>& island : Scenes::FindAll<IslandTrigger>()) {
    const float radius = island->Owner().Get<SphereCollider>()->Radius() * island->Owner().WorldScale().x;
    least = glm::min(least, island->Owner().Position() - Vec3(radius));
    greatest = glm::max(greatest, island->Owner().Position() + Vec3(radius));
  }
  return {least, greatest};
}

inline void Enter(Playtest::Options options = AfterTutorial()) {
  options.scene = "FishingWorld";
  Playtest::Launch(options);
  Playtest::Wait(1);
}

inline Ref<FishingGameManager> State() { return FishingGameManager::Instance(); }

inline Vec3 PlayerPosition() { return PlayerCharacter::GetPlayerTransform()->Position(); }

inline Vec3 MarketPad(int islandId) { return MarketPadOf(islandId); }

// Empty when there is none.
inline Ref<Bridge> BridgeTo(int islandId) {
  for (const Ref<Bridge>& bridge : Scenes::FindAll<Bridge>()) {
    if (bridge->BridgeId() == islandId) return bridge;
  }
  return {};
}

inline void Walk(const Vec3& goal, Bot::Hands hands = Bot::Hands::Touch) {
  Bot bot(hands);
  EXPECT_TRUE(WalkTowards(bot, goal, Playtest::kPatienceSeconds))
      << "stuck at " << PlayerPosition().x << ", " << PlayerPosition().z;
}

// For where the walk there is not what is tested. Triggers have noticed when it returns.
inline void JumpTo(const Vec3& position) {
  PlayerCharacter::CharacterController()->SetAgentPosition(position);
  Playtest::Step(2);
}

}  // namespace Pelorix::World
