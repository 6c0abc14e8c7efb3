#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Pelorix {

class AICharacter;

// An island where fishers begin, and which they come back to.
struct AISpawnPosition {
  static void Describe(Type<AISpawnPosition>& type);

  Ref<SceneObject> spawnPosition;
  // The share of all fishers who begin here; there is always one while any are left.
  float spawnPercent = 0;
  // A Fisherman who begins here may walk the navigation areas from 0 up to this number.
  int navmeshAreaMask = 0;
};

// Fills the world with fishers when the scene starts. They are its children.
class AICharacterSpawner : public Component {
 public:
  static inline Event<Ref<AICharacter>> OnCharacterCreated;

  static void Describe(Type<AICharacterSpawner>& type);

  // Near the middle of an island whose area number is at most `areaMask`.
  Vec3 GetRandomIslandPosition(int areaMask) const;
  Vec3 GetIslandPosition(int index) const;

  const std::vector<AISpawnPosition>& SpawnPositions() const { return _spawnPositions; }
  // The fewest and the most fishers that the scene begins with.
  int MinCount() const { return _minAICount; }
  int MaxCount() const { return _maxAICount; }
  // How many of `count` fishers begin at each spawn position: in their order, each takes its share, rounded
  // down but at least one, of what is left. Those left over stay where they were made.
  std::vector<int> Homes(int count) const;

 private:
  using Fishers = std::vector<Ref<AICharacter>>;

  void FirstFrame() override;
  void SetupCharacters(Fishers fishers) const;
  static void Place(AICharacter& fisher, const AISpawnPosition& home);

  int _minAICount = 8;
  int _maxAICount = 15;
  Template _aiCharacter;
  std::vector<AISpawnPosition> _spawnPositions;
  int _duelerPercentage = 25;
};

}  // namespace Pelorix
