/*
 * Watches the computer-run fishers in a running world, first left to themselves for many minutes
 * and then in set scenes around the player. The scenes share a pattern: SendAllAway clears the
 * surroundings, BringOver sets one fisher beside the player, and the test reads the player's duel
 * partner and the challenge on the screen. Time passes only through the playtest calls, so the
 * waits are part of what is tested.
 */
#include <map>
#include <set>

#include "duels/ai/ai_character_spawner.h"
#include "duels/ai/ai_lure.h"
#include "duels/ai/ai_rod.h"
#include "duels/duel/duel_area_trigger.h"
#include "duels/duel_fixture.h"
#include "engine/ui/pointer_input.h"
#include "fishing/fish/fish.h"
#include "fishing/hud/fishing_overlays.h"
#include "gamedata/running_game.h"

namespace Pelorix {
namespace {

using enum AICharacter::AIState;
using Duels::Fishers;

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetPlayerTransform()->Get<PlayerCharacter>(); }

// Sets a fisher down beside the player, on the pier where a new player stands.
void BringOver(AICharacter& fisher) {
  fisher.SetAIState(Null);
  fisher.WarpAgent(World::PlayerPosition() - kForward * 2.0f);
  // Time for the fisher to notice the player; callers look for a partner or a challenge straight
  // afterwards.
  Playtest::Wait(0.5);
}

// The others stand still, far away.
void SendAllAway() {
  for (const auto& fisher : Fishers()) {
    fisher->SetAIState(Null);
    // The market of the last island, since the pads are counted from 0.
    fisher->WarpAgent(World::MarketPad(World::IslandCount() - 1));
  }
  Playtest::Step(2);
}

// The parameter is the seed of the world's random numbers.
class FishersLife : public testing::TestWithParam<int> {};

TEST_P(FishersLife, TheyWalkFishSellAndChangeIslandAndNoneGetsStuck) {
  // Twenty minutes of game time, sampled once a second.
  constexpr int kSeconds = 20 * 60;
  constexpr int kLongestSecondsWithoutACatch = 360;
  constexpr float kMarketReach = 6;
  Playtest::Options options = AfterTutorial();
  options.seed = GetParam();
  World::Enter(options);
  ASSERT_GE(Fishers().size(), 8u);
  ASSERT_LE(Fishers().size(), 15u);

  // What one fisher has done so far. The waits and distances keep their worst value, so a single
  // lapse shows at the end.
  struct Diary {
    std::set<AICharacter::AIState> states;
    int lastCatch = 0;
    int longestWait = 0;
    int fishInBag = 0;
    float farthestSale = 0;
    Bounds range;
  };
  std::map<int, Diary> diaries;
  const auto fishers = Fishers();
  for (int second = 0; second < kSeconds; ++second) {
    Playtest::Wait(1);
    for (int i = 0; i < Count(fishers); ++i) {
      const Vec3 place = fishers.at(i)->Owner().Position();
      // The first sample makes the entry, with the fisher's own place as both corners of its
      // range; later ones find that entry and widen it.
      Diary& diary = diaries.try_emplace(i, Diary{.range = {place, place}}).first->second;
      diary.states.insert(fishers.at(i)->GetCurrentState());
      diary.range = {glm::min(diary.range.min, place), glm::max(diary.range.max, place)};
      // The rod is taken for granted, but there may be no lure, so that is tested before use.
      const Ref<AILure> lure = fishers.at(i)->Owner().GetInChildren<AIRod>()->GetCurrentLure();
      if (lure && lure->HasFishOn()) diary.lastCatch = second;
      // The last catch starts at 0, so the time before the first bite counts as waiting too.
      diary.longestWait = std::max(diary.longestWait, second - diary.lastCatch);
      // A fisher sells where it stands, so it must have got to the market first.
      const int fishInBag = fishers.at(i)->FishInBag();
      // Stores the new count and compares it with the one before. A fall, say from 3 to 0, means
      // that the fisher sold within the last second.
      if (fishInBag < std::exchange(diary.fishInBag, fishInBag)) {
        const float fromMarket = glm::distance(place, FishMarket::GetActiveAreaPosition());
        diary.farthestSale = std::max(diary.farthestSale, fromMarket);
      }
    }
  }

  float widestRange = 0;
  for (const auto& [fisher, diary] : diaries) {
    EXPECT_LT(diary.longestWait, kLongestSecondsWithoutACatch) << "fisher " << fisher;
    EXPECT_LT(diary.farthestSale, kMarketReach) << "fisher " << fisher;
    for (const auto state : {ChangeIsland, Fish, SellFish}) {
      EXPECT_TRUE(diary.states.contains(state))
          << "fisher " << fisher << " never came to " << EnumName(state);
    }
    // Only the stretch along z is measured, and one far traveller is enough for the check below.
    widestRange = std::max(widestRange, diary.range.Size().z);
  }
  EXPECT_GT(widestRange, 150);
  // Lures and fish from finished casts must be gone, or twenty minutes would pile them up. The
  // word class is needed because Fish alone names the AI state here.
  EXPECT_LE(Scenes::FindAll<AILure>().size() + Scenes::FindAll<class Fish>().size(), fishers.size() + 2);
}

INSTANTIATE_TEST_SUITE_P(Seed, FishersLife, testing::Values(1, 2));

TEST(Fishers, GoOnFishingWhenACatchHasNoFishToShow) {
  World::Enter();
  // Gives every species a splash effect in place of its fish, so a catch creates an object that is
  // no fish.
  for (const auto& [id, species] : World::State()->GetFishWrapperScriptable()->FishItemConfigs())
    species->FishPrefab = Template("effects/splash");
  std::map<int, bool> leftTheShore;
  std::map<int, bool> fished;
  const auto fishers = Fishers();
  for (int second = 0; second < 10 * 60; ++second) {
    Playtest::Wait(1);
    for (int i = 0; i < Count(fishers); ++i) {
      const bool fishing = fishers.at(i)->GetCurrentState() == Fish;
      if (fishing) fished[i] = true;
      // Counts as leaving only after the fisher has been seen fishing, so one that has yet to
      // arrive does not pass.
      if (fished[i] && !fishing) leftTheShore[i] = true;
    }
  }
  // Guards the loop below, which would pass without checking anything if nobody had fished. A
  // fisher missing from leftTheShore reads as false there and fails.
  ASSERT_FALSE(fished.empty());
  for (const auto& [fisher, _] : fished) EXPECT_TRUE(leftTheShore[fisher]) << "fisher " << fisher;
}

TEST(Fishers, OnlyThePlayersPartnerShowsAndHidesTheChallenge) {
  World::Enter();
  SendAllAway();
  const Ref<AICharacter> first = Fishers().back();
  const Ref<AICharacter> second = Fishers().at(Fishers().size() - 2);
  // Begins the second fisher's wait far from the player. After 2.9 seconds it is still in that
  // state, and it leaves it while the first one's offer stands.
  second->SetAIState(Stop);
  Playtest::Wait(2.9);
  BringOver(*first);
  ASSERT_EQ(Player()->GetDuelPartner(), first);

  // The other's own wait runs out meanwhile.
  Playtest::Until("the other leaving", [&] { return second->GetCurrentState() != Stop; });
  Playtest::Wait(0.2);
  // The end of the second fisher's wait must not clear the partner or the challenge, which belong
  // to the first.
  EXPECT_EQ(Player()->GetDuelPartner(), first);
  EXPECT_TRUE(Duels::IsChallenged());
  EXPECT_EQ(FishingOverlays::Instance()->ActiveMatchMakingAICharacter(), first);

  // An offer that is ignored lapses, and is not made again at once.
  Playtest::Until("the offer lapsing", [] { return !Duels::IsChallenged(); }, 6);
  EXPECT_FALSE(Player()->GetDuelPartner());
  // Takes the fisher away and brings it back, so the missing challenge is due to the recent offer
  // and not to the distance.
  SendAllAway();
  BringOver(*first);
  EXPECT_FALSE(Duels::IsChallenged());
}

TEST(Fishers, ADuelerRefusedFromAfarLeavesThePlayerFreeForOthers) {
  World::Enter();
  SendAllAway();
  const Ref<AICharacter> dueler = Fishers().front();
  BringOver(*dueler);
  ASSERT_EQ(dueler->GetCurrentState(), SearchForDuel);
  // Moves the fisher off while its offer is open, so the cast turns down a partner who is no
  // longer near.
  dueler->WarpAgent(World::MarketPad(0));
  Playtest::Run("wait 0.2; tap CastButton; wait 0.5");
  ASSERT_TRUE(PlayerCharacter::isFishing);
  EXPECT_FALSE(Duels::IsChallenged());
  EXPECT_FALSE(Player()->GetDuelPartner());
}

// The stick takes any finger that no button takes, so a challenge that lies over its middle leaves the player
// free to walk; and the bot walks on without taking the challenge up.
TEST(Fishers, AChallengeLeavesThePlayerFreeToWalk) {
  World::Enter();
  SendAllAway();
  // The fishers of other categories are left out, as the sides below call for fishermen.
  std::vector<Ref<AICharacter>> fishermen = Fishers();
  std::erase_if(fishermen, [](const auto& fisher) {
    return fisher->GetAICategory() != AICharacter::AICategory::Fisherman;
  });
  // On open ground before the first island's market, with a fisher on each side in turn: the first, nearer
  // the camera, has the challenge over the middle of the screen.
  World::JumpTo(World::MarketPad(0) - kForward * 3.0f);
  const Vec3 here = World::PlayerPosition();
  const Ref<SceneObject> challenge = Scenes::FindNamed("Offers")->Find("Challenge");
  Bot bot;
  int overTheMiddle = 0;
  const Vec3 sides[] = {kForward * 2.0f, kRight * 2.0f, -kRight * 2.0f, (kRight + kForward) * 1.5f};
  // Each side uses a new fisherman, because one whose offer was passed over does not make it again
  // at once.
  ASSERT_GE(fishermen.size(), std::size(sides));
  for (size_t i = 0; i < std::size(sides); ++i) {
    SCOPED_TRACE(i);
    World::JumpTo(here);
    // Until the camera has come after the player.
    Playtest::Wait(3);
    fishermen.at(i)->WarpAgent(here + sides[i]);
    Playtest::Wait(0.5);
    ASSERT_TRUE(Duels::IsChallenged());
    const std::vector<UiElement> shown = UiInspector::Elements();
    const auto stick =
        std::ranges::find_if(shown, [](const auto& element) { return element.object->Name() == "Joystick"; });
    ASSERT_NE(stick, shown.end());
    // Asks what a finger on the middle of the stick would touch, and counts it if that belongs to
    // the challenge.
    const Ref<SceneObject> hit = PointerInput::HitAt(stick->pixels.Center());
    if (hit && hit->IsInside(*challenge)) ++overTheMiddle;
    EXPECT_TRUE(CanWalk());
    // Walks directly away from the fisher, so the walk does not lead into it.
    EXPECT_TRUE(WalkTowards(bot, here - sides[i]));
    EXPECT_FALSE(PlayerCharacter::isDueling);
    fishermen.at(i)->SetAIState(Null);
    fishermen.at(i)->WarpAgent(World::MarketPad(World::IslandCount() - 1));
  }
  // At least one side must have put the challenge over the stick, or the walks would have shown
  // nothing about it.
  EXPECT_GT(overTheMiddle, 0);
}

TEST(Fishers, OfferNoDuelToAPlayerWithOneLure) {
  World::Enter();
  // As if the game shipped with no others.
  const_cast<std::vector<ItemIds>&>(Registry().GetValidItemIds(ItemTypes::LureItem)) = {ItemIds::LureItem1};
  SendAllAway();
  BringOver(*Fishers().back());
  EXPECT_FALSE(Duels::IsChallenged());
  EXPECT_FALSE(Player()->GetDuelPartner());
}

TEST(Fishers, AnOpponentGetsABiteEvenWhenOnlyTargetFishCanBeDrawn) {
  World::Enter();
  Bot bot;
  Duels::StartADuel(bot);
  // The fish that the player's equipped lure is meant for.
  const FishIds target = World::State()->GetLureFish(World::State()->GetEquippedLureId());
  const auto catalogue = World::State()->GetFishWrapperScriptable();
  // Leaves Common as the one rarity to draw and the target as the one Common species, so a draw
  // has nothing but the target to find. It must still name a fish, a hundred times over.
  catalogue->fishChances = {{FishRarity::Common, 1}};
  for (const auto& [id, species] : catalogue->FishItemConfigs())
    species->Rarity = id == target ? FishRarity::Common : FishRarity::Boss;
  for (int cast = 0; cast < 100; ++cast)
    ASSERT_NE(DuelManager::Instance()->GetDuelFishForAI(), FishIds::None);
}

TEST(Fishers, ADuelAreaTakesItsWaitingPlacesWithIt) {
  World::Enter();
  // Removed at once, so that the area spawned below is the one asked for places.
  Scenes::Find<DuelAreaTrigger>()->Owner().DestroyNow();
  const Vec3 place = World::PlayerPosition() - kForward * 4.0f;
  // The doubled braces are how fmt writes a single one. The spot has no position of its own, so it
  // lies at the centre of the area.
  Spawn(fmt::format(
      "[{{name: Area, position: [{}, {}, {}], BoxCollider: {{size: [3, 3, 3], isTrigger: true}}, "
      "DuelAreaTrigger: {{_maxAmountOfAIs: 1, _waitingSpots: [./Spot]}}, children: [{{name: Spot}}]}}]",
      place.x, place.y, place.z));
  // Repeated because the place may be drawn by chance; a spot left over from the removed area
  // would show up as another place.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DuelAreaTrigger::GetDuelWaitingPosition(), place);
  EXPECT_TRUE(DuelAreaTrigger::DuelIslandHasRoom());

  // A fisher who is gone takes no room.
  SendAllAway();
  const Ref<AICharacter> fisher = Fishers().back();
  // The area holds one fisher at most, so this one fills it.
  fisher->WarpAgent(place);
  Playtest::Step(2);
  EXPECT_FALSE(DuelAreaTrigger::DuelIslandHasRoom());
  fisher->Owner().Destroy();
  // Lets the removal take effect before the area is asked again.
  Playtest::Step(2);
  EXPECT_TRUE(DuelAreaTrigger::DuelIslandHasRoom());
}

TEST(Fishers, OneIsKeptHiddenForTheTutorialsDuel) {
  Playtest::Options options = AfterTutorial();
  // Written before the world is entered, so that the game loads this stage of the tutorial.
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":13})");
  Ref<AICharacter> opponent;
  // Subscribed before the world is entered, as the fishers are created on the way in.
  AICharacterSpawner::OnCharacterCreated.SubscribeForever([&](Ref<AICharacter> fisher) {
    if (!fisher->IsTutorialOpponent()) return;
    // The exchange returns the opponent noted before, so a second one fails the test.
    EXPECT_FALSE(std::exchange(opponent, fisher));
  });
  World::Enter(options);
  ASSERT_TRUE(opponent);
  EXPECT_FALSE(opponent->Owner().IsActiveSelf());
  SendAllAway();
  // At this stage an ordinary fisher beside the player must make no offer.
  BringOver(*Fishers().back());
  EXPECT_FALSE(Duels::IsChallenged());

  opponent->StartTutorialDuel();
  // Long enough for the opponent to reach the player; the distance below shows that it came in
  // person.
  Playtest::Wait(20);
  EXPECT_TRUE(Duels::IsChallenged());
  EXPECT_LT(glm::distance(opponent->Owner().Position(), World::PlayerPosition()), 3);
}

}  // namespace
}  // namespace Pelorix
