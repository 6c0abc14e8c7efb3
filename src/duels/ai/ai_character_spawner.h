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
