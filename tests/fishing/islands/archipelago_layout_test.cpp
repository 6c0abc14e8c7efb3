/*
 * Checks that the world's scene, navigation mesh, colliders and configs agree about one number,
 * the island's, from which bridges, markets, perks, stages and fishers' homes are looked up. The
 * tests enter the world and then mostly run through the islands from 0, which no bridge leads to
 * and the loops therefore treat apart. CanReach asks the navigation mesh whether a walk from the
 * start is possible with given areas open, and SurfaceAt asks physics what lies under a point. One
 * test also reads a recipe from the docs and plays the saves written in it.
 */
#include <filesystem>
#include <map>
#include <regex>

#include "duels/ai/ai_character_spawner.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "fishing/config/fishing_spot_scriptable.h"
#include "fishing/spots/fishing_spot.h"
#include "gamedata/presentation/player_profile_wrapper_scriptable.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "progression/trophyroad/trophy_road_config_scriptable.h"
#include "support/world_fixture.h"

namespace Pelorix {
namespace {

using namespace World;

// Paths in CanReach begin here, so it must stay where the player begins;
// TheFirstHasThePlacesThatTheTutorialNeeds holds the two within half a metre of each other.
const Vec3 kStart(12.5f, 0, 15);

// A goal counts as reached when the path found is not a partial one, that is, when it does not
// stop short of the goal. The areas mask stands for the bridges that are open: bit 0 alone is the
// first island with none.
bool CanReach(const Vec3& goal, NavAreaMask areas) {
  return !Navigation::FindPath(kStart, goal, areas).partial;
}

// What a lure that falls here touches first.
Ref<SceneObject> SurfaceAt(const Vec3& point) {
  // The ray falls from a height of 20, and the mask lets it pass through whatever is on neither
  // layer. Where there is neither ground nor water the result is null.
  const auto hit =
      Physics::Raycast({{point.x, 20, point.z}, -kUp}, kInfinity, LayerMask::Of({"Ground", "Water"}));
  return hit ? hit->object : nullptr;
}

// The mask grows by one bridge a round. For island 2 it begins as area 0 and the first bridge's
// area: the second pad must be in reach, or no one could pay there, while the second market must
// not be until that bridge's bit is added.
TEST(Islands, EachBridgeOpensTheNextIslandAndNoMore) {
  Enter();
  NavAreaMask areas = NavAreaBit(0);
  for (int island = 1; island < IslandCount(); ++island) {
    SCOPED_TRACE(testing::Message() << "island " << island);
    const Ref<Bridge> bridge = BridgeTo(island);
    // The lines below use the bridge, and later rounds need its area in the mask, so a missing one
    // ends the whole test.
    ASSERT_TRUE(bridge) << "no bridge of templates/world/archipelago.yaml has the id " << island;
    EXPECT_TRUE(CanReach(bridge->Owner().Position(), areas));
    EXPECT_FALSE(CanReach(MarketPad(island), areas));
    // NavmeshAreaMask holds the index of an area, not a mask, so it has to go through NavAreaBit
    // before it is joined to the others.
    areas |= NavAreaBit(bridge->NavmeshAreaMask());
    EXPECT_TRUE(CanReach(MarketPad(island), areas));
    // The first bridge has none before it to compare with. From the second on the price must rise
    // strictly, while the level may stay the same.
    if (island == 1) continue;
    EXPECT_GT(bridge->AmountLeft(), BridgeTo(island - 1)->AmountLeft());
    EXPECT_GE(bridge->LevelRequirement(), BridgeTo(island - 1)->LevelRequirement());
  }
}

// Island n is fishing spot n, which is what its ground, its perk and its market go by.
TEST(Islands, EachHasASpotIdOfItsOwn) {
  Enter();
  std::map<int, std::string> islandOfSpot;
  for (const Ref<IslandTrigger>& island : Scenes::FindAll<IslandTrigger>()) {
    // When the id is taken, emplace inserts nothing and returns the entry already there, which
    // lets the message name both islands.
    const auto [first, isNew] = islandOfSpot.emplace(island->FishingSpotId(), island->Owner().Name());
    EXPECT_TRUE(isNew) << first->second << " and " << island->Owner().Name() << " both have _fishingSpotId "
                       << first->first << ": a copied island's root needs the next one";
  }
  // The loop above finds ids that are used twice; this one finds gaps in the numbers.
  for (int island = 0; island < IslandCount(); ++island)
    EXPECT_TRUE(islandOfSpot.contains(island)) << "no island's root has _fishingSpotId " << island;
}

// Each island has its perk, and each beyond the first a label over its gate, which shows the bridge's price.
TEST(Islands, EachHasAPerkAndALabelOverItsGate) {
  Enter();
  const auto spots = Config<FishingSpotScriptable>();
  for (int island = 0; island < IslandCount(); ++island) {
    EXPECT_TRUE(spots->GetIslandBooster(island))
        << "island " << island << " has no perk in config/tuning/islands.yaml";
    if (island == 0) continue;
    const Ref<Bridge> bridge = BridgeTo(island);
    if (!bridge) {
      // A recorded failure and a continue, instead of an ASSERT, let one run report the faulty
      // setup of several islands.
      ADD_FAILURE() << "no bridge of scenes/FishingWorld.yaml leads to island " << island;
      continue;
    }
    EXPECT_TRUE(bridge->BridgeInfo())
        << "the bridge to island " << island
        << " is not in FishingOverlays' _bridges, with its label in _uiBridgeInfos, "
           "in scenes/FishingWorld.yaml";
  }
}

// Island n is stage n: the trophy road opens it, the profile moves on to it at the same count when the road
// is off, and the menus show its name and picture.
TEST(Islands, EachIsAStageThatTheTrophyRoadOpens) {
  Enter();
  const auto profile = Config<PlayerProfileScriptable>();
  const auto names = Config<PlayerProfileWrapperScriptable>();
  const auto& road = Config<TrophyRoadConfigScriptable>()->rewardInfos;
  for (int island = 0; island < IslandCount(); ++island) {
    EXPECT_TRUE(names->TryGetStageName(island) && names->TryGetStageAssetReference(island))
        << "island " << island
        << " has no stage with a name and a picture in config/wrappers/player_profile.yaml";
    if (island == 0) continue;
    // Takes the first step of the road that unlocks this stage; steps with other rewards are
    // passed over even if their stageId is the same.
    const auto step = std::ranges::find_if(road, [&](const TrophyRoadRewardInfo& info) {
      return info.rewardType == TrophyRoadRewardType::UnlockStage && info.stageId == island;
    });
    if (step == road.end()) {
      ADD_FAILURE() << "no step of config/tuning/trophy_road.yaml unlocks stage " << island;
      continue;
    }
    // The count sits with the stage that is left, not the one that is entered: the road's step for
    // stage 1 must ask for as many trophies as the profile's stage 0.
    EXPECT_EQ(profile->GetTrophiesToReach(island - 1), step->requiredTrophies)
        << "stage " << island - 1
        << " of config/tuning/player_profile.yaml moves on at another count than the road";
  }
}

TEST(Islands, TheFirstHasThePlacesThatTheTutorialNeeds) {
  Enter();
  EXPECT_LT(glm::distance(PlayerPosition(), kStart), 0.5f);
  // Ten points in a line ahead of the start, from z 16.4 to 24.5, must be open water, so that a
  // cast made straight ahead finds nothing else first.
  for (float z = 16.4f; z < 24.6f; z += 0.9f) EXPECT_EQ(SurfaceAt({kStart.x, 0, z})->Tag(), "Water") << z;
  // The other fishers sell at the market that was made last, whichever island that is.
  for (const Ref<FishMarket>& market : Scenes::FindAll<FishMarket>()) {
    const Ref<FishingSpot> island = market->Owner().GetInParents<FishingSpot>();
    // Nothing names the market that is in use, so it is recognised by its place: the one whose
    // sales position is the active one.
    if (glm::distance(market->SalesPosition(), FishMarket::GetActiveAreaPosition()) < 0.01f)
      EXPECT_EQ(island->fishingSpotId(), 0)
          << "the other fishers sell at the market of " << island->Owner().Name()
          << ", which is made last: a new island goes first in the Islands of "
             "templates/world/archipelago.yaml";
  }
  for (const auto& [place, what] : {std::pair{Vec3(12.5f, 0, -7.2f), "the player's place in the first duel"},
                                    std::pair{Vec3(14.5f, 0, -7.2f), "the fisher's place in the first duel"},
                                    std::pair{FishMarket::GetActiveAreaPosition(), "the fishers' market"}}) {
    EXPECT_TRUE(Navigation::Sample(place, 0.6f)) << what;
    // With area 0 alone, because no bridge is open yet when the tutorial needs these places.
    EXPECT_TRUE(CanReach(place, NavAreaBit(0))) << what << " is beyond the first island";
  }
}

// Each island is the home of some of the other fishers, with any number that the world begins with.
TEST(Islands, EachIsAHomeOfTheOtherFishers) {
  Enter();
  const Ref<AICharacterSpawner> spawner = Scenes::Find<AICharacterSpawner>();
  const std::vector<AISpawnPosition>& rows = spawner->SpawnPositions();
  for (int island = 0; island < IslandCount(); ++island) {
    const auto row = std::ranges::find_if(rows, [&](const AISpawnPosition& row) {
      // A row may have no spawnPosition, or one that is no fishing spot; both count as belonging
      // to no island.
      const Ref<FishingSpot> spot = row.spawnPosition ? row.spawnPosition->Get<FishingSpot>() : nullptr;
      return spot && spot->fishingSpotId() == island;
    });
    if (row == rows.end()) {
      ADD_FAILURE() << "no row of AICharacterSpawner._spawnPositions in scenes/FishingWorld.yaml has island "
                    << island << " as its spawnPosition";
      continue;
    }
    // Here too navmeshAreaMask is an index, and it has to equal the island's number.
    EXPECT_EQ(row->navmeshAreaMask, island)
        << "the navmeshAreaMask of island " << island << "'s row in AICharacterSpawner._spawnPositions";
    // Both ends of the range are tried. Homes gives a number of fishers for each row, in the order
    // of the rows, so the row's own index finds its share.
    for (int count = spawner->MinCount(); count <= spawner->MaxCount(); ++count) {
      EXPECT_GT(spawner->Homes(count).at(row - rows.begin()), 0)
          << "of " << count << " fishers none begins on island " << island
          << ": the spawnPercents of the rows before it in AICharacterSpawner._spawnPositions take them all";
    }
  }
}

// The island recipe's look at a new gate, followed as it is written: its saves stand the player beside the
// place that it gives for the gate, which is the next bridge's once there is one, and until then level ground
// of the island that they name, within the reach of the open bridges.
TEST(Islands, TheRecipesSaveStandsThePlayerBesideTheNextGate) {
  // The docs folder lies beside the content folder. Resolving the path first makes parent_path
  // work on the real directory rather than on a link or a relative path.
  const std::filesystem::path docs =
      std::filesystem::canonical(Application::ContentDirectory()).parent_path() / "docs";
  const std::string recipe = Files::Read((docs / "islands.md").string());
  Playtest::Options options = NewInstall();
  // Group 1 is the record between the single quotes and group 2 the file name after $island/, so
  // WriteSave below takes them in reverse order. A backslash that carries the command on to the
  // next line is allowed for.
  const std::regex save(R"re(echo '(\{[^']*\})'\s*\\?\s*> "\$island/(\w+)")re");
  int saves = 0;
  for (std::sregex_iterator found(recipe.begin(), recipe.end(), save), end; found != end; ++found, ++saves)
    WriteSave(options, (*found)[2], (*found)[1]);
  // Without this count a change in how the recipe writes its commands would match nothing, and the
  // test would go on with a plain new install.
  EXPECT_EQ(saves, 3) << "docs/islands.md writes another number of records";
  std::smatch gate;
  ASSERT_TRUE(std::regex_search(recipe, gate, std::regex(R"(bridge stands at \(([-\d.]+), ([-\d.]+)\))")));
  const Vec3 place(std::stof(gate[1]), 0, std::stof(gate[2]));

  Enter(options);
  const int island = State()->GetPlayerIslandId();
  // Multiplying by (1, 0, 1) drops the height, since the recipe gives x and z alone.
  EXPECT_LT(glm::distance(PlayerPosition() * Vec3(1, 0, 1), place), 6.0f);
  if (const Ref<Bridge> next = BridgeTo(island + 1)) {
    EXPECT_LT(glm::distance(next->Owner().Parent()->Position() * Vec3(1, 0, 1), place), 0.5f);
    return;
  }
  const std::optional<Vec3> ground = Navigation::Sample(place, 0.3f);
  ASSERT_TRUE(ground) << "no one can stand where docs/islands.md puts the gate";
  // Half a metre further on there must be standing room too, less than 0.1 higher or lower, which
  // rules out a slope or an edge.
  const std::optional<Vec3> ahead = Navigation::Sample(place + kForward * 0.5f, 0.3f);
  EXPECT_TRUE(ahead && std::abs(ahead->y - ground->y) < 0.1f);
  // The mask is the player's own, as the saves left it, so a gate behind a bridge that they do not
  // open fails here.
  EXPECT_TRUE(CanReach(*ground, PlayerCharacter::CharacterController()->Owner().Get<NavAgent>()->areaMask));
  const auto land = Physics::Raycast({*ground + kUp * 0.3f, -kUp}, 1, LayerMask::Of({"Ground"}));
  ASSERT_TRUE(land);
  EXPECT_EQ(land->object->Parent()->Get<FishingSpot>()->fishingSpotId(), island);
}

TEST(Islands, WhereverOneCanStandThereIsGroundBelowAndEveryCastLands) {
  Enter();
  // The piers reach out beyond the islands' triggers.
  const Vec3 pier(6);
  const auto [least, greatest] = IslandBounds();
  int places = 0;
  for (float x = least.x - pier.x; x < greatest.x + pier.x; x += 1.3f) {
    for (float z = least.z - pier.z; z < greatest.z + pier.z; z += 1.3f) {
      // Probes are 1.3 apart and look 0.6 around themselves, so two neighbours do not find the
      // same place. Points with nowhere to stand nearby are skipped.
      const std::optional<Vec3> place = Navigation::Sample({x, 0.3f, z}, 0.6f);
      if (!place) continue;
      ++places;
      SCOPED_TRACE(testing::Message() << place->x << ", " << place->z);
      // Even with the areas of all bridges open, a patch of mesh that joins no other would fail
      // here.
      ASSERT_TRUE(CanReach(*place, kAllNavAreas));
      // Starts a little above the place, so that ground level with it is still hit, and reaches
      // 0.7 below it.
      const auto ground = Physics::Raycast({*place + kUp * 0.3f, -kUp}, 1, LayerMask::Of({"Ground"}));
      ASSERT_TRUE(ground);
      ASSERT_TRUE(ground->object->Parent()->Get<FishingSpot>() ||
                  ground->object->Tag() == "FishingForbidden");
      for (const Vec3& way : {kForward, -kForward, kRight, -kRight})
        ASSERT_TRUE(SurfaceAt(*place + way * 10.0f));
    }
  }
  // If the mesh were missing or the bounds wrong, the loops would find no place and check nothing;
  // this makes that a failure.
  EXPECT_GT(places, 1000);
}

}  // namespace
}  // namespace Pelorix
