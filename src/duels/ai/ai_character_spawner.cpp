/*
 * Creates a random number of fishers on the first frame, then sorts them into duelers and
 * fishermen and deals them out to the islands. Roles are given in creation order and homes only
 * after a shuffle, so the duelers end up spread at random. An island's area number is an upper
 * limit that is compared, not a set of bits: it bounds where a fisherman may walk and which
 * islands GetRandomIslandPosition may pick.
 */
#include "duels/ai/ai_character_spawner.h"

#include "duels/ai/ai_character.h"
#include "engine/engine.h"
#include "framework/common/list_utils.h"
#include "framework/tutorial/tutorial_manager.h"

namespace Pelorix {
namespace {

constexpr int kSpawnSpread = 6;
constexpr int kVisitSpread = 3;

// Whole-number offsets whose upper bound is left out: a spread of 6 gives -6 to 5 on each axis.
Vec3 PointNear(const AISpawnPosition& island, int spread) {
  const int x = Random::Range(-spread, spread);
  const int z = Random::Range(-spread, spread);
  return island.spawnPosition->Position() + Vec3(x, 0.5f, z);
}

// 25 percent of 15 is 3.75 and gives 3; 25 percent of 3 is 0.75 and is raised to 1.
int ShareOf(int count, float percent) { return std::max(1, TruncateToInt(percent / 100 * float(count))); }

}  // namespace

void AISpawnPosition::Describe(Type<AISpawnPosition>& type) {
  type.Field("spawnPosition", &AISpawnPosition::spawnPosition)
      .Field("spawnPercent", &AISpawnPosition::spawnPercent)
      .Field("navmeshAreaMask", &AISpawnPosition::navmeshAreaMask);
}

REGISTER_TYPE(AICharacterSpawner);

void AICharacterSpawner::Describe(Type<AICharacterSpawner>& type) {
  type.Field("_minAICount", &AICharacterSpawner::_minAICount)
      .Field("_maxAICount", &AICharacterSpawner::_maxAICount)
      .Field("_aiCharacter", &AICharacterSpawner::_aiCharacter)
      .Field("_spawnPositions", &AICharacterSpawner::_spawnPositions)
      .Field("_duelerPercentage", &AICharacterSpawner::_duelerPercentage);
}

void AICharacterSpawner::FirstFrame() {
  Fishers fishers;
  // The + 1 makes the maximum itself possible, since the upper bound is left out.
  const int count = Random::Range(_minAICount, _maxAICount + 1);
  for (int i = 0; i < count; ++i) {
    const Vec3 position =
        PointNear(_spawnPositions.at(Random::Range(0, Count(_spawnPositions))), kSpawnSpread);
    const auto fisher = Instantiate(_aiCharacter, position, kNoRotation, Owner())->Get<AICharacter>();
    // Marked before the event is raised, so listeners already see the tutorial opponent as such.
    // Being first in the list also makes it a Dueler, as there is at least one.
    if (i == 0 && !TutorialManager::Instance()->IsTutorialCompleted()) fisher->SetAsTutorialOpponent();
    fishers.push_back(fisher);
    OnCharacterCreated.Raise(fisher);
  }
  SetupCharacters(std::move(fishers));
}

void AICharacterSpawner::SetupCharacters(Fishers fishers) const {
  const int spawnCount = Count(fishers);
  int topArea = 0;
  for (const AISpawnPosition& island : _spawnPositions) topArea = std::max(topArea, island.navmeshAreaMask);
  const int duelers = ShareOf(spawnCount, float(_duelerPercentage));
  for (int i = 0; i < spawnCount; ++i) {
    fishers.at(i)->SetAreaMask(topArea);
    fishers.at(i)->SetAICategory(i < duelers ? AICharacter::AICategory::Dueler
                                             : AICharacter::AICategory::Fisherman);
  }

  // Must follow the loop above, which hands out roles by index.
  ListUtils::Shuffle(fishers);
  const std::vector<int> homes = Homes(spawnCount);
  for (int island = 0; island < Count(_spawnPositions); ++island) {
    for (int i = 0; i < homes.at(island); ++i) {
      Place(*fishers.back(), _spawnPositions.at(island));
      fishers.pop_back();
    }
  }
}

std::vector<int> AICharacterSpawner::Homes(int count) const {
  std::vector<int> homes;
  int left = count;
  for (const AISpawnPosition& island : _spawnPositions) {
    // The share is of the full count, capped by what is left, so SetupCharacters cannot run out of
    // fishers. Ten fishers at 50, 25 and 25 percent give 5, 2 and 2, with one left over.
    homes.push_back(std::min(left, ShareOf(count, island.spawnPercent)));
    left -= homes.back();
  }
  return homes;
}

void AICharacterSpawner::Place(AICharacter& fisher, const AISpawnPosition& home) {
  if (fisher.GetAICategory() == AICharacter::AICategory::Fisherman) {
    fisher.ClearNavmeshAreaMask();
    // A home numbered 2 opens areas 0, 1 and 2. Duelers skip this and keep the highest area
    // number.
    for (int area = 0; area <= home.navmeshAreaMask; ++area) fisher.AddNavmeshAreaMask(area);
    fisher.SetAreaMask(home.navmeshAreaMask);
  }
  // The tutorial opponent stays where it was created.
  if (!fisher.IsTutorialOpponent()) fisher.WarpAgent(PointNear(home, kSpawnSpread));
}

Vec3 AICharacterSpawner::GetRandomIslandPosition(int areaMask) const {
  std::vector<int> withinReach;
  for (int i = 0; i < Count(_spawnPositions); ++i) {
    if (_spawnPositions.at(i).navmeshAreaMask <= areaMask) withinReach.push_back(i);
  }
  // At least one island must be within reach, or at() throws.
  return GetIslandPosition(withinReach.at(Random::Range(0, Count(withinReach))));
}

Vec3 AICharacterSpawner::GetIslandPosition(int index) const {
  return PointNear(_spawnPositions.at(index), kVisitSpread);
}

}  // namespace Pelorix
