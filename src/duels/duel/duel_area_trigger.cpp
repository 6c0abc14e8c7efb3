/*
 * Keeps track of which fishers stand in the duel areas and announces the player's coming and
 * going. Areas join a shared list as they wake and leave it when destroyed; the static questions
 * about room and waiting places are answered from that list.
 */
#include "duels/duel/duel_area_trigger.h"

#include "duels/ai/ai_character.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "fishing/player/player_character.h"

namespace Pelorix {
namespace {

Ref<AICharacter> FisherOf(const Collider& body) {
  return body.Owner().Tag() == "Character" ? body.Owner().GetInParents<AICharacter>() : nullptr;
}

}  // namespace

REGISTER_TYPE(DuelAreaTrigger);

void DuelAreaTrigger::Describe(Type<DuelAreaTrigger>& type) {
  type.Field("_maxAmountOfAIs", &DuelAreaTrigger::_maxAmountOfAIs)
      .Field("_waitingSpots", &DuelAreaTrigger::_waitingSpots);
}

void DuelAreaTrigger::Wake() {
  _areas.emplace_back(this);
  // One limit serves all areas together: the last area to wake sets it.
  _maxAIs = _maxAmountOfAIs;
}

void DuelAreaTrigger::Destroying() {
  std::erase_if(_areas, [this](const auto& area) { return !area || area.Get() == this; });
}

void DuelAreaTrigger::TriggerEntered(Collider& other) {
  if (PlayerCharacter::IsPlayer(other)) OnPlayerEntersDuelArea.Raise(true);
  if (const Ref<AICharacter> fisher = FisherOf(other)) {
    // Erasing first keeps a fisher that enters with several colliders from being counted twice.
    std::erase(_currentAIs, fisher);
    _currentAIs.push_back(fisher);
  }
}

void DuelAreaTrigger::TriggerExited(Collider& other) {
  if (PlayerCharacter::IsPlayer(other)) OnPlayerEntersDuelArea.Raise(false);
  if (const Ref<AICharacter> fisher = FisherOf(other)) std::erase(_currentAIs, fisher);
}

bool DuelAreaTrigger::DuelIslandHasRoom() {
  int fishers = 0;
  for (const auto& area : _areas) {
    // A fisher destroyed inside the area never left it.
    std::erase(area->_currentAIs, nullptr);
    fishers += Count(area->_currentAIs);
  }
  // With a limit of 6, a sixth fisher fills the areas. Before an area has woken the limit is 0, so
  // there is no room.
  return fishers < _maxAIs;
}

Vec3 DuelAreaTrigger::GetDuelWaitingPosition() {
  std::vector<Vec3> positions;
  for (const auto& area : _areas) {
    for (const auto& spot : area->_waitingSpots) positions.push_back(spot->Position());
  }
  // Each spot is equally likely, whichever area it belongs to. There must be at least one, or at()
  // throws.
  return positions.at(Random::Range(0, Count(positions)));
}

}  // namespace Pelorix
