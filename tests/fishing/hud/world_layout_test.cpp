#include <map>
#include <set>

#include "duels/duel/duel_end_screen.h"
#include "duels/duel_fixture.h"
#include "duels/tutorial/fishing_game_tutorial_listener.h"
#include "duels/tutorial/tutorial_bubble_dock.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/config/fish_wrapper_scriptable.h"
#include "fishing/hud/ui_character_info.h"
#include "fishing/islands/coin_tally.h"
#include "fishing/islands/ui_bridge_info.h"
#include "fishing/markets/fish_market.h"
#include "fishing/minigame/catching_ui.h"
#include "fishing/rod/lure_base.h"
#include "fishing/rod/rod.h"
#include "fishing/spots/active_spot.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/widgets/ui_follower.h"
#include "gamedata/currencies/currency_manager.h"
#include "gamedata/profile/player_profile_manager.h"
#include "menus/inventory/inventory_menu_lures.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/duelling.h"
#include "playtest/bot/learning.h"
#include "playtest/bot/walking.h"
#include "progression/chests/timed_chest_view.h"
#include "progression/league/daily_tournament_view.h"

// The states that crowd the fishing world's screen, each on a phone, a taller phone and a wide window. Each
// takes pictures, which FISHING_PICTURES keeps in a directory of that name.
namespace Pelorix {
namespace {

using enum AICharacter::AIState;
using Duels::Fishers;

// A body's width, and the room between two bodies side by side.
constexpr float kBodyWidth = 0.7f;
constexpr float kBodiesApart = 2 * kBodyWidth;

class WorldLayout : public testing::TestWithParam<const char*> {
 protected:
  void Enter(const std::string& fishingState = R"({"SinglePlayerFishCount":10})") {
    Playtest::Options options = AfterTutorial();
    options.size = GetParam();
    WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, fishingState);
    World::Enter(options);
  }

  // From the start, as a player who was at this stage when the game was closed.
  void EnterTheTutorial(int stage, const std::string& fishingState = "{}",
                        uint64_t seed = Playtest::DefaultSeed()) {
    Playtest::Options options = NewInstall();
    options.size = GetParam();
    options.seed = seed;
    WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
    WriteSave(options, "TesselTutorialDataObject", fmt::format(R"({{"TutorialStage":{}}})", stage));
    WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, fishingState);
    Playtest::Launch(options);
    Playtest::Run("start; wait 2");
  }

  void Picture(const std::string& state) {
    Playtest::Run(fmt::format("shot {}/{}-{}.png", PictureFolder(), state, GetParam()));
  }
};

// The others stand still, far away.
void SendAllAway() {
  for (const auto& fisher : Fishers()) {
    fisher->SetAIState(Null);
    fisher->WarpAgent(World::MarketPad(World::IslandCount() - 1));
  }
  Playtest::Step(2);
}

Rect ScreenRectOf(SceneObject& object) { return UiRect::Of(object).ScreenRect(); }

bool IsShown(const SceneObject& object) {
  const Ref<CanvasGroup> group = object.GetInParents<CanvasGroup>();
  return object.IsActiveInHierarchy() && (!group || group->Alpha() > 0);
}

// What hangs over the world and is in sight now: the challenge, the banner, the market's marker, the bridges'
// prices and the tags.
std::vector<std::pair<std::string, Rect>> ShownOverlays() {
  std::vector<Ref<SceneObject>> parts;
  const Ref<SceneObject> overlays = Scenes::FindNamed("Overlays");
  for (const char* path :
       {"Offers/Challenge/Accept", "Offers/Challenge/Accept/Tail", "PlayerMessage/Banner/Plate",
        "PlayerMessage/Banner/PerkPicture", "MarketMarker/Disc"})
    parts.push_back(overlays->Find(path));
  for (const Ref<UIBridgeInfo>& label : Scenes::FindAll<UIBridgeInfo>()) {
    parts.push_back(&label->Owner());
    parts.push_back(label->Owner().Find("Tail"));
  }
  for (const Ref<UICharacterInfo>& tag : Scenes::FindAll<UICharacterInfo>()) {
    parts.push_back(tag->Owner().Find("Tag/Name"));
    parts.push_back(tag->Owner().Find("Tag/Name/FlagRim"));
  }
  std::vector<std::pair<std::string, Rect>> shown;
  for (const Ref<SceneObject>& part : parts) {
    if (part && IsShown(*part)) shown.emplace_back(part->Path(), ScreenRectOf(*part));
  }
  return shown;
}

// Edges that meet by a few pixels, where a rectangle is larger than what is drawn in it, do not count.
bool LiesOver(const Rect& a, const Rect& b) {
  constexpr float kTouchingPixels = 4;
  return Overlap(a, b, kTouchingPixels);
}

void ExpectNoneLiesOverAnother() {
  const auto shown = ShownOverlays();
  for (size_t i = 0; i < shown.size(); ++i) {
    for (size_t j = i + 1; j < shown.size(); ++j) {
      // A bubble's tail and a tag's flag belong to them.
      if (shown[j].first.starts_with(shown[i].first + "/")) continue;
      EXPECT_FALSE(LiesOver(shown[i].second, shown[j].second)) << shown[i].first << " and " << shown[j].first;
    }
  }
}

bool Shows(const std::string& path) {
  const auto shown = ShownOverlays();
  return std::ranges::any_of(shown, [&](const auto& part) { return part.first.ends_with(path); });
}

// The room that the kit keeps between neighbours, in UI units.
constexpr float kNeighbourRoom = 24;

// Every catch scores between `least` and six times that before its skill bonus.
void ScoreFrom(int least) {
  for (const auto& [id, species] : World::State()->GetFishWrapperScriptable()->FishItemConfigs())
    species->WeightMultiplier = float(least) / species->MinWeight;
}

// Casts, fights the fish that bites and waits for the catch panel; one that gets away is fished for again.
void CatchTheNextFish(Bot& bot) {
  constexpr int kAttempts = 4;
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    Playtest::Until("the cast button", CanCast, 5);
    ASSERT_TRUE(AimAndCast(bot));
    Playtest::Until("a bite", [&] { return game->IsPlaying(); }, 20);
    Playtest::Wait(0.5);
    ReelIn(bot);
    Playtest::Until(
        "the catch panel or the rod back",
        [&] { return game->IsShowingCatch() || !PlayerCharacter::isFishing; }, 5);
    if (game->IsShowingCatch()) return;
  }
  FAIL() << "every fish got away";
}

TEST_P(WorldLayout, TheCatchPanelShowsAnyPointsBesideTheSkillBadge) {
  Enter();
  Bot bot;
  for (const int least : {100, 100000}) {
    SCOPED_TRACE(least);
    ScoreFrom(least);
    ASSERT_NO_FATAL_FAILURE(CatchTheNextFish(bot));
    // Until the skill bonus has been counted on top.
    Playtest::Wait(4);
    Picture(fmt::format("catch-{}-points", least));

    const Ref<SceneObject> card = Scenes::FindNamed("CatchInfo")->FindDescendant("Card");
    const Ref<Text> points = card->Find("Points")->Get<Text>();
    ASSERT_TRUE(card->Find("Combo")->IsActiveInHierarchy());
    EXPECT_THAT(points->PlainText(),
                testing::MatchesRegex(fmt::format("[0-9]{{{}}} points", ToText(least).size())));
    EXPECT_TRUE(points->Placed().fits);
    EXPECT_FALSE(LiesOver(InkOf(*points, kNeighbourRoom), ScreenRectOf(*card->Find("Combo"))));
    for (const char* label : {"Combo/ComboCaption", "Combo/ComboPoints"})
      EXPECT_TRUE(card->Find(label)->Get<Text>()->Placed().fits) << label;
    Playtest::Run("tap OK; wait 1");
  }
}

TEST_P(WorldLayout, TheFullBagsBannerMakesRoomForAChallenge) {
  Enter(R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],"FishBagSize":2,
            "SinglePlayerFishCount":10})");
  SendAllAway();
  Playtest::Wait(1);
  Picture("full-bag");
  EXPECT_TRUE(Shows("Banner/Plate"));
  EXPECT_TRUE(Shows("PlayerTag/Tag/Name"));
  ExpectNoneLiesOverAnother();

  const Ref<AICharacter> fisher = Fishers().back();
  fisher->WarpAgent(World::PlayerPosition() - kForward * 2.5f);
  Playtest::Wait(1);
  ASSERT_TRUE(Duels::IsChallenged());
  Picture("full-bag-challenge");
  ExpectNoneLiesOverAnother();

  // When the challenge lapses the banner is back.
  Playtest::Until("the offer lapsing", [] { return !Duels::IsChallenged(); }, 6);
  Playtest::Wait(0.5);
  EXPECT_TRUE(Shows("Banner/Plate"));
}

std::vector<Ref<AICharacter>> AllOf(AICharacter::AICategory category) {
  std::vector<Ref<AICharacter>> fishers = Fishers();
  std::erase_if(fishers, [&](const Ref<AICharacter>& fisher) { return fisher->GetAICategory() != category; });
  return fishers;
}

Ref<PlayerCharacter> Player() { return PlayerCharacter::GetPlayerTransform()->Get<PlayerCharacter>(); }

TEST_P(WorldLayout, NameTagsMakeRoomForEachOtherAndForThePlayers) {
  Enter();
  SendAllAway();
  // A knot of fishers on the beach by the first island's market. The player, among them, is claimed by a
  // Dueler far away, so that none of them offers a duel.
  Player()->SetDuelPartner(AllOf(AICharacter::AICategory::Dueler).at(0));
  const auto fishermen = AllOf(AICharacter::AICategory::Fisherman);
  const Vec3 inland = World::MarketPad(0);
  const Vec3 shore = Navigation::ClosestEdge(inland).value();
  const Vec3 away = Normalized(inland - shore);
  const Vec3 along = glm::cross(kUp, away);
  const Vec3 here = shore + away * 1.5f;
  World::JumpTo(here);
  const Vec3 places[] = {here + along * 1.5f + away * 0.3f, here - along * 1.2f + away * 0.5f,
                         here + along * 2.6f + away * 1.2f, here - along * 2.8f + away * 1.4f};
  ASSERT_GE(fishermen.size(), std::size(places));
  for (size_t i = 0; i < std::size(places); ++i) fishermen.at(i)->WarpAgent(places[i]);
  // Until the camera has come after the player.
  Playtest::Wait(3);
  Picture("name-tags");
  EXPECT_TRUE(Shows("PlayerTag/Tag/Name"));
  const auto shown = ShownOverlays();
  EXPECT_GE(std::ranges::count_if(
                shown, [](const auto& part) { return part.first.find("NameTags/") != std::string::npos; }),
            1);
  ExpectNoneLiesOverAnother();
}

// The names over the two duellists, clear of each other and of the scoreboards.
void ExpectTheDuelsMarkersClear() {
  const Ref<SceneObject> boards = Scenes::FindNamed("Duels")->FindDescendant("Boards");
  std::vector<Ref<SceneObject>> markers;
  for (const char* path : {"OpponentMarker/Disc", "OpponentMarker/OpponentName",
                           "SafeArea/PlayerScores/PlayerMarker/PlayerName"}) {
    const Ref<SceneObject> part = boards->Find(path);
    if (IsShown(*part)) markers.push_back(part);
  }
  ASSERT_GE(markers.size(), 2u);
  for (const char* path : {"PlayerTotal", "OpponentTotal", "PlayerScores/Board", "OpponentScores/Board"}) {
    const Ref<SceneObject> board = boards->Find(fmt::format("SafeArea/{}", path));
    for (const Ref<SceneObject>& marker : markers)
      EXPECT_FALSE(LiesOver(ScreenRectOf(*board), ScreenRectOf(*marker)))
          << marker->Path() << " and " << path;
  }
  for (size_t i = 0; i < markers.size(); ++i) {
    for (size_t j = i + 1; j < markers.size(); ++j) {
      if (markers[i]->Parent() == markers[j]->Parent()) continue;
      EXPECT_FALSE(LiesOver(ScreenRectOf(*markers[i]), ScreenRectOf(*markers[j])))
          << markers[i]->Path() << " and " << markers[j]->Path();
    }
  }
}

// Until it has stood still for a second; then how far from the player it stands.
float WhereItStops(const AICharacter& fisher) {
  float stillFor = 0;
  Playtest::Until(
      "the fisher stopping",
      [&] {
        stillFor =
            glm::length(fisher.Agent()->velocity) < 0.01f ? stillFor + 1.0f / Playtest::kFramesPerSecond : 0;
        return stillFor > 1;
      },
      30);
  return glm::distance(fisher.Owner().Position(), World::PlayerPosition());
}

Ref<AICharacter> OneOf(AICharacter::AICategory category) {
  const auto fishers = AllOf(category);
  return fishers.empty() ? nullptr : fishers.front();
}

TEST_P(WorldLayout, AFisherStopsABodysWidthAwayFromThePlayer) {
  Enter();
  SendAllAway();
  // The player stands at the shore nearest the first island's market, as if to fish there.
  const Vec3 inland = World::MarketPad(0);
  const Vec3 shore = Navigation::ClosestEdge(inland).value();
  World::JumpTo(shore);
  const Vec3 away = Normalized(inland - shore);
  const Vec3 along = glm::cross(kUp, away);
  const Ref<PlayerCharacter> player = Player();
  const Ref<AICharacter> fisherman = OneOf(AICharacter::AICategory::Fisherman);
  const Ref<AICharacter> dueler = OneOf(AICharacter::AICategory::Dueler);
  ASSERT_TRUE(fisherman && dueler);

  // Fishers who make for the same shore, while the player is claimed by another and so is offered no duel.
  player->SetDuelPartner(dueler);
  for (const Vec3& from : {away * 3.0f, along * 3.0f + away * 0.5f, -along * 3.0f + away * 0.5f}) {
    fisherman->SetAIState(Null);
    fisherman->WarpAgent(shore + from);
    Playtest::Step(2);
    fisherman->SetAIState(FindWater);
    EXPECT_GE(WhereItStops(*fisherman), kBodiesApart) << "from " << from.x << ", " << from.z;
  }
  Picture("fisher-stops");
  fisherman->SetAIState(Null);
  fisherman->WarpAgent(World::MarketPad(World::IslandCount() - 1));
  player->SetDuelPartner(nullptr);

  // One who comes looking for a duel.
  dueler->WarpAgent(shore + away * 10.0f);
  Playtest::Step(2);
  dueler->SetAIState(SearchForDuel);
  EXPECT_GE(WhereItStops(*dueler), kBodiesApart);
  Picture("challenger-stops");

  // In the duel it fishes from the shore beside the player.
  Bot bot;
  Playtest::Run("tap Challenge/Accept; wait 0.5");
  ASSERT_TRUE(PickLure(bot));
  Playtest::Until("the opponent fishing", [&] { return dueler->GetCurrentState() == Fish; }, 20);
  EXPECT_GE(WhereItStops(*dueler), kBodiesApart);
  Picture("duel-opponent-stops");
  ExpectTheDuelsMarkersClear();
}

// The nearest that a fisher in sight came to the player, level, since watching began; and where, to look at.
struct Nearest {
  bool watching = false;
  float distance = kInfinity;
  std::string when;
};
Nearest nearest;
std::string nearestNow;

void WatchTheFishersNearThePlayer() {
  if (!nearest.watching || !PlayerCharacter::GetPlayerTransform()) return;
  const Vec3 player = World::PlayerPosition();
  for (const Ref<AICharacter>& fisher : Fishers()) {
    if (!fisher->Owner().IsActiveInHierarchy()) continue;
    const Vec3 apart = (fisher->Owner().Position() - player) * Vec3(1, 0, 1);
    if (glm::length(apart) >= nearest.distance) continue;
    nearest.distance = glm::length(apart);
    nearest.when = nearestNow;
  }
}
const FrameSystem kWatchTheFishers(FramePhase::Follow, &WatchTheFishersNearThePlayer);

// How long a fight keeps the player and the fishers standing: as the catalogue has it, or every fish as long
// as its strongest or its weakest.
enum class Fights { AsTheyAre, AsTheStrongest, AsTheWeakest };

void EveryFishFights(Fights fights) {
  if (fights == Fights::AsTheyAre) return;
  const auto& catalogue = World::State()->GetFishWrapperScriptable()->FishItemConfigs();
  const auto byHp = [](const auto& entry) { return entry.second->HP; };
  const auto& [modelId, model] = fights == Fights::AsTheStrongest ? std::ranges::max(catalogue, {}, byHp)
                                                                  : std::ranges::min(catalogue, {}, byHp);
  const float hp = model->HP, pull = model->PullForce, width = model->TargetWidth,
              glide = model->MovementTimer, escape = model->EscapeTime;
  for (const auto& [id, species] : catalogue) {
    species->HP = hp;
    species->PullForce = pull;
    species->TargetWidth = width;
    species->MovementTimer = glide;
    species->EscapeTime = escape;
  }
}

// From before the tutorial's duel, whose start puts the player where a fisher may stand, through its end, and
// then in free play: no fisher ever stands in the player, for each of three draws and the catalogue's
// strongest and weakest fish.
TEST_P(WorldLayout, OtherFishersKeepABodysWidthFromThePlayer) {
  const std::pair<int, Fights> draws[] = {
      {0, Fights::AsTheyAre}, {1, Fights::AsTheStrongest}, {2, Fights::AsTheWeakest}};
  for (const auto& [draw, fights] : draws) {
    const uint64_t seed = Playtest::DefaultSeed() + draw;
    SCOPED_TRACE(fmt::format("seed {}, fights {}", seed, int(fights)));
    InOwnProcess([&] {
      EnterTheTutorial(16, "{}", seed);
      EveryFishFights(fights);
      nearest = {.watching = true};
      nearestNow = "before the tutorial's duel";
      Playtest::Run("bot tutorial 19; wait 1");
      if (draw == 0) Picture("fishers-at-the-tutorials-challenge");
      Playtest::Run("bot tutorial 20");
      nearestNow = "in the tutorial's duel";
      Playtest::Run("bot tutorial 26");
      nearestNow = "at the tutorial's end";
      Playtest::Run("bot tutorial");
      if (draw == 0) Picture("fishers-after-the-tutorial");
      nearestNow = "in free play";
      Playtest::Run("bot play 3");
      nearest.watching = false;
      EXPECT_GE(nearest.distance, kBodyWidth) << nearest.when;
    });
  }
}

// The longest name that can be typed, of the widest letters.
constexpr char kLongName[] = "WWWWWWWWWWWWWWWW";

// The one row on the screen at `namePath` that shows the longest name ends short of its flag and its score.
void ExpectTheLongNameFitsItsRow(std::string_view namePath) {
  int rows = 0;
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.covered || !element.object->Path().ends_with(namePath) || element.text != kLongName) continue;
    ++rows;
    const Ref<SceneObject> row = element.object->Parent();
    ExpectFitsAmong(*element.object->Get<Text>(),
                    {row->Find("FlagEdge"), row->Find("ScoreIcon"), row->Find("Score")});
  }
  EXPECT_EQ(rows, 1) << namePath;
}

const Text& TextAt(const Ref<SceneObject>& root, const std::string& path) {
  return *root->Find(path)->Get<Text>();
}

TEST_P(WorldLayout, TheLongestNameFitsTheTagTheTournamentAndTheDuel) {
  Playtest::Options options = AfterTutorial();
  options.size = GetParam();
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, R"({"SinglePlayerFishCount":10})");
  WriteSave(options, PlayerProfileManager::TESSEL_SAVE_FILE_NAME,
            fmt::format(R"({{"PlayerName":"{}","PlayerNameIsAutoGenerated":false,"Trophies":20,
                            "UnlockedGameModes":{{"Duels":0,"DailyQuests":0}}}})",
                        kLongName));
  World::Enter(options);
  Playtest::Wait(1);
  Picture("long-name-tag");
  const Ref<SceneObject> tag = Scenes::FindNamed("PlayerTag");
  ASSERT_EQ(TextAt(tag, "Tag/Name").PlainText(), kLongName);
  ExpectFitsAmong(TextAt(tag, "Tag/Name"), {tag->Find("Tag/Name/FlagRim")});

  // The league's rows in the world's menu, which is narrower than the league's page.
  Playtest::Run("tap OpenMenu; wait 1");
  Picture("long-name-menu");
  ExpectTheLongNameFitsItsRow("LeagueRow(Clone)/Name");
  Playtest::Run("tap Close; wait 1");

  Playtest::Run("tap TournamentShortcut; wait 2");
  Picture("long-name-tournament");
  ExpectTheLongNameFitsItsRow("TournamentRow(Clone)/Name");

  Playtest::Run("tap Close; wait 1");
  Bot bot;
  Duels::StartADuel(bot);
  Playtest::Wait(2);
  Picture("long-name-duel");
  const Ref<SceneObject> boards = Scenes::FindNamed("Duels")->FindDescendant("SafeArea");
  ASSERT_EQ(TextAt(boards, "PlayerTotal/Plate/Side").PlainText(), kLongName);
  ExpectFitsAmong(TextAt(boards, "PlayerTotal/Plate/Side"),
                  {boards->Find("ClockPlate"), boards->Find("Clock")});

  // The duel's own result, before the match's end: the name heads the player's column.
  Duels::WaitForResults();
  Picture("long-name-duel-result");
  const Ref<SceneObject> mine = Scenes::Find<DuelEndScreen>()->Owner().FindDescendant("Mine");
  const Text& side = TextAt(mine, "Header/Side");
  ASSERT_EQ(side.PlainText(), kLongName);
  ExpectFitsAmong(side, {mine->Find("Header/Stars")});
  const Rect header = ScreenRectOf(*mine->Find("Header"));
  const Rect ink = InkOf(side);
  EXPECT_TRUE(ink.min.x >= header.min.x && ink.max.x <= header.max.x)
      << "from " << ink.min.x << " to " << ink.max.x << " on a header from " << header.min.x << " to "
      << header.max.x;
}

// A locked bridge's price, seen from beside its gate, so that the gate is near a side of the screen.
TEST_P(WorldLayout, TheBridgesPriceStaysWholeOnTheScreen) {
  Enter();
  SendAllAway();
  const Vec3 gate = World::BridgeTo(1)->Owner().Position();
  int seen = 0;
  for (int aside = -7; aside <= 7; ++aside) {
    World::JumpTo(gate + Vec3(float(aside), 0, 0));
    // Until the camera has come after the player.
    Playtest::Wait(1.5);
    if (std::abs(aside) == 3) Picture(aside < 0 ? "bridge-price-left" : "bridge-price-right");
    for (const Ref<UIBridgeInfo>& label : Scenes::FindAll<UIBridgeInfo>()) {
      if (!IsShown(label->Owner())) continue;
      ++seen;
      const Rect shown = ScreenRectOf(label->Owner());
      EXPECT_TRUE(shown.min.x >= 0 && shown.max.x <= float(Screen::Width()) && shown.min.y >= 0 &&
                  shown.max.y <= float(Screen::Height()))
          << label->Owner().Path() << " from " << shown.min.x << " to " << shown.max.x << " of "
          << Screen::Width() << ", " << aside << " m aside";
      for (const UiElement& control : UiInspector::Elements()) {
        if (control.kind == UiElement::Kind::Tap && !control.covered)
          EXPECT_FALSE(LiesOver(shown, control.pixels))
              << "under " << control.object->Path() << ", " << aside << " m aside";
      }
    }
  }
  EXPECT_GT(seen, 0);
}

TEST_P(WorldLayout, ThePlayersTagAndTheBridgesPriceMakeRoomForEachOther) {
  Enter();
  SendAllAway();
  // Too few coins to open it, so that the price stays up while the player pays and walks on.
  CurrencyManager::Instance()->ChangeCurrencyAmount(CurrencyIds::Coin, 10 - CoinTally::Balance(), "test",
                                                    "test");
  const Ref<Bridge> bridge = World::BridgeTo(1);
  const Vec3 pad = bridge->Owner().Position();
  const Vec3 on = glm::normalize(bridge->Lock()->Position() - pad);
  const Vec3 aside = glm::cross(on, Vec3(0, 1, 0));
  int seen = 0;
  for (float ahead : {-2.0f, 0.0f, 1.0f}) {
    for (float across : {-1.5f, 0.0f, 1.5f}) {
      World::JumpTo(pad + ahead * on + across * aside);
      Playtest::Wait(1.5);
      if (ahead == 0 && across != 0)
        Picture(across < 0 ? "bridge-price-player-on-one-side" : "bridge-price-player-on-the-other-side");
      if (ahead == 1 && across == 0) Picture("bridge-price-player-at-the-gate");
      for (const Ref<UIBridgeInfo>& label : Scenes::FindAll<UIBridgeInfo>())
        seen += int(IsShown(label->Owner()));
      ExpectNoneLiesOverAnother();
    }
  }
  EXPECT_GT(seen, 0);
}

TEST_P(WorldLayout, TheCaptainCountsDownTheFishThatTheFreeFishingWants) {
  EnterTheTutorial(13, R"({"SinglePlayerFishCount":2})");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step13);
  Picture("tutorial-4-more-fish");
  EXPECT_TRUE(UiInspector::ShowsText("catch 4 more fish"));

  Bot bot;
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  if (!CanCast()) ASSERT_TRUE(WalkToShore(bot));
  Playtest::Until("the cast button", CanCast, 5);
  ASSERT_TRUE(AimAndCast(bot));
  Playtest::Until("a bite", [&] { return game->IsPlaying(); }, 20);
  ReelIn(bot);
  Playtest::Until("the catch panel", [&] { return game->IsShowingCatch(); }, 5);
  Playtest::Run("wait 3; tap OK; wait 1");
  Picture("tutorial-3-more-fish");
  EXPECT_TRUE(UiInspector::ShowsText("catch 3 more fish"));
}

// Where the marker is on no ripple; it sweeps over them.
void UntilTheMarkerMisses(const Rod& rod) {
  Playtest::Until(
      "the marker off the ripples",
      [&] { return rod.IsAiming() && !FishingManager::Instance()->IsOnActiveSpot(rod.AimPosition()); }, 5);
}

TEST_P(WorldLayout, TheRipplesWaitForTheCastThatTheCaptainAsksFor) {
  EnterTheTutorial(0);
  Playtest::Run("bot tutorial 6; wait 90");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step6);
  Picture("tutorial-ripples");
  EXPECT_EQ(Scenes::FindAll<ActiveSpot>().size(), 2u);
  EXPECT_TRUE(UiInspector::ShowsText("when the marker is on them"));

  const Ref<Rod> rod = Scenes::Find<Rod>();
  UntilTheMarkerMisses(*rod);
  Playtest::Run("key Space down; key Space up");
  Picture("tutorial-cast-beside-the-ripples");
  Playtest::Wait(0.5);
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step6);
  EXPECT_FALSE(Rod::GetCurrentLure());

  Playtest::Run("bot tutorial 7");
  EXPECT_GE(CurrentTutorialStage(), TutorialStepIds::Step7);
}

TEST_P(WorldLayout, OnTheLuresPageTheCaptainLeavesTheLureInSight) {
  EnterTheTutorial(14);
  Playtest::Run("bot tutorial 15; wait 1");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step15);
  Picture("tutorial-lures-page");
  const Ref<SceneObject> dock = Scenes::FindNamed("Dock");
  const Ref<SceneObject> words = Scenes::FindNamed("Showcase")->Find("Words");
  const std::optional<UiElement> card = PointedAt();
  ASSERT_TRUE(card);
  for (const char* part : {"Speech/Balloon", "Speech/Captain"}) {
    const Rect bubble = ScreenRectOf(*dock->Find(part));
    for (const char* text : {"ItemName", "Story"})
      EXPECT_FALSE(LiesOver(bubble, ScreenRectOf(*words->Find(text)))) << part << " over " << text;
    EXPECT_FALSE(LiesOver(bubble, card->pixels)) << part << " over " << card->object->Path();
  }
}

// The way the player faces a shore, and the one in which the camera looks: towards -z, with -x on the right.
struct Heading {
  const char* name;
  Vec3 direction;
};
const Heading kHeadings[] = {{"left", kRight}, {"right", -kRight}, {"away", -kForward}, {"toward", kForward}};

// A shore on the first island from which one casts that way, and the player standing there facing it.
bool StandAtAShoreFacing(const Vec3& middle, const Vec3& direction) {
  constexpr float kSearchStep = 5;
  constexpr int kSearchReach = 4;
  for (int x = -kSearchReach; x <= kSearchReach; ++x) {
    for (int z = -kSearchReach; z <= kSearchReach; ++z) {
      const std::optional<Vec3> origin =
          Navigation::Sample(middle + Vec3(x, 0, z) * kSearchStep, kSearchStep);
      if (!origin) continue;
      World::JumpTo(*origin);
      const std::optional<Vec3> shore = ShoreTowards(direction);
      if (!shore) continue;
      World::JumpTo(*shore);
      PlayerCharacter::CharacterController()->Owner().SetRotation(LookRotation(direction));
      Playtest::Wait(1);
      if (CanCast()) return true;
    }
  }
  return false;
}

// The controls of the HUD that are shown now: what can be touched, and the panels that cannot.
std::vector<std::pair<std::string, Rect>> ShownControls() {
  std::vector<std::pair<std::string, Rect>> controls;
  for (const UiElement& element : UiInspector::Elements()) {
    const std::string path = element.object->Path();
    // The joystick takes a finger anywhere; only its base is drawn.
    if (element.kind != UiElement::Kind::Text && path.starts_with("Hud/") && path != "Hud/Joystick")
      controls.emplace_back(path, element.pixels);
  }
  const Ref<SceneObject> hud = Scenes::FindNamed("Hud");
  for (const char* path :
       {"Joystick/Base", "SafeArea/MenuGroup/Daily/Tournament", "SafeArea/Bag", "Catching/CatchMeter"}) {
    const Ref<SceneObject> panel = hud->Find(path);
    if (IsShown(*panel)) controls.emplace_back(panel->Path(), ScreenRectOf(*panel));
  }
  return controls;
}

// In pixels from the screen's edges.
constexpr float kScreenMargin = 16;

// A point of the world, and the part of the screen around it that has to be in sight.
void ExpectInSight(const std::string& what, const Vec3& point, float around = 0) {
  const Vec3 pixel = Camera::Main()->WorldToScreen(point);
  const Rect seen{Vec2(pixel) - around, Vec2(pixel) + around};
  ASSERT_GT(pixel.z, 0) << what;
  EXPECT_GE(seen.min.x, kScreenMargin) << what;
  EXPECT_GE(seen.min.y, kScreenMargin) << what;
  EXPECT_LE(seen.max.x, Screen::Size().x - kScreenMargin) << what;
  EXPECT_LE(seen.max.y, Screen::Size().y - kScreenMargin) << what;
  for (const auto& [control, rect] : ShownControls())
    EXPECT_FALSE(Overlap(seen, rect) || rect.Contains(seen.min)) << what << " under " << control;
}

void ExpectThePlayerInSight() {
  constexpr float kHeight = 1.7f;
  const Vec3 feet = World::PlayerPosition();
  ExpectInSight("the player's feet", feet);
  ExpectInSight("the player's head", feet + kUp * kHeight);
  const Ref<SceneObject> tag = Scenes::FindNamed("Overlays")->Find("PlayerTag/Tag/Name");
  if (!IsShown(*tag)) return;
  const Rect rect = ScreenRectOf(*tag);
  const Rect screen{Vec2(0), Screen::Size()};
  EXPECT_TRUE(screen.Contains(rect.min) && screen.Contains(rect.max)) << "the player's tag";
  for (const auto& [control, rectOfControl] : ShownControls())
    EXPECT_FALSE(LiesOver(rect, rectOfControl)) << "the player's tag under " << control;
}

Vec3 FloatPosition() { return Rod::GetCurrentLure()->Get<LureBase>()->FloatPosition(); }

// While another copy holds the saves, the notice says so over the world, clear of the HUD's controls and of
// the currency bar.
TEST_P(WorldLayout, TheSaveNoticeLiesClearOfTheControls) {
  Playtest::Options options = AfterTutorial();
  options.size = GetParam();
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, R"({"SinglePlayerFishCount":10})");
  HoldTheDataDirectory(options);
  World::Enter(options);
  Playtest::Wait(1);
  Picture("save_notice");
  const std::optional<SaveNoticeShown> notice = ShownSaveNotice();
  ASSERT_TRUE(notice);
  for (const auto& [control, rect] : ShownControls())
    EXPECT_FALSE(LiesOver(notice->pixels, rect)) << "over " << control;
  int parts = 0;
  for (const UiElement& element : UiInspector::Elements()) {
    if (element.object->Path().find("/CurrencyBar/") == std::string::npos) continue;
    ++parts;
    EXPECT_FALSE(LiesOver(notice->pixels, element.pixels)) << "over " << element.object->Path();
  }
  EXPECT_GT(parts, 0) << "the currency bar";
  // Nor does it hide the player.
  constexpr float kHeight = 1.7f;
  for (const Vec3& point : {World::PlayerPosition(), World::PlayerPosition() + kUp * kHeight})
    EXPECT_FALSE(notice->pixels.Contains(Vec2(Camera::Main()->WorldToScreen(point)))) << "over the player";
}

// A fish at one of the catalogue's ends, and the catch that shows that end.
struct Extreme {
  const char* name;
  FishIds species;
  int stars;
};

// The smallest and the largest species, the weakest and the strongest, of whatever the catalogue holds.
std::vector<Extreme> TheCataloguesExtremes() {
  constexpr int kLeastStars = 1, kMostStars = FishConfigScriptable::MaxLevels;
  Extreme smallest{"smallest", FishIds::None, kLeastStars};
  Extreme largest{"largest", FishIds::None, kMostStars};
  Extreme weakest{"weakest", FishIds::None, kLeastStars};
  Extreme strongest{"strongest", FishIds::None, kMostStars};
  float least = kInfinity, most = 0, weakestHp = kInfinity, strongestHp = 0;
  for (const auto& [id, species] : World::State()->GetFishWrapperScriptable()->FishItemConfigs()) {
    if (species->MinWeight < least) {
      least = species->MinWeight;
      smallest.species = id;
    }
    if (species->MaxWeight > most) {
      most = species->MaxWeight;
      largest.species = id;
    }
    if (species->HP < weakestHp) {
      weakestHp = species->HP;
      weakest.species = id;
    }
    if (species->HP > strongestHp) {
      strongestHp = species->HP;
      strongest.species = id;
    }
  }
  return {smallest, largest, weakest, strongest};
}

// From now on every bite brings that fish, as the tutorial's script does, and is fought for.
void BitesBring(const Extreme& fish) {
  World::State()->GetFishWrapperScriptable()->tutorialFish.assign(
      World::State()->GetSinglePlayerFishCount() + 1, {fish.species, fish.stars});
}

// The draws that a guarantee is tried in: the tests' seed and those after it.
constexpr int kDraws = 3;

TEST_P(WorldLayout, TheCameraKeepsThePlayerTheAimAndTheFloatInSight) {
  // Seconds in which the camera comes to rest on the aim, which it follows lazily.
  constexpr double kFramingSeconds = 8;
  // The pixels round the farthest aim point that its marker takes.
  constexpr float kMarkerPixels = 20;
  // In each draw every heading meets another of the extreme fish.
  for (int draw = 0; draw < kDraws; ++draw) {
    const uint64_t seed = Playtest::DefaultSeed() + draw;
    SCOPED_TRACE(fmt::format("seed {}", seed));
    InOwnProcess([&] {
      Playtest::Options options = AfterTutorial();
      options.size = GetParam();
      options.seed = seed;
      WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, R"({"SinglePlayerFishCount":10})");
      World::Enter(options);
      SendAllAway();
      Bot bot;
      const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
      const Vec3 start = World::PlayerPosition();
      const std::vector<Extreme> fish = TheCataloguesExtremes();
      for (size_t turn = 0; turn < std::size(kHeadings); ++turn) {
        const Heading& heading = kHeadings[turn];
        const Extreme& extreme = fish.at((turn + draw) % fish.size());
        SCOPED_TRACE(fmt::format("{}, for the {} fish", heading.name, extreme.name));
        BitesBring(extreme);
        ASSERT_TRUE(StandAtAShoreFacing(start, heading.direction));
        Playtest::Wait(kFramingSeconds);
        Picture(fmt::format("aim-{}", heading.name));
        const Ref<Rod> rod = Scenes::Find<Rod>();
        const Vec3 farthest = rod->Owner().Find("Points")->Children().back()->Position();
        {
          SCOPED_TRACE("aiming");
          ExpectThePlayerInSight();
          ExpectInSight("the aim's end", farthest, kMarkerPixels);
        }

        // As far as it goes.
        Playtest::Until("the far end", [&] { return glm::distance(rod->AimPosition(), farthest) < 0.3f; }, 5);
        Playtest::Run("key Space down; key Space up");
        Playtest::Until(
            "the float landing",
            [] {
              return PlayerCharacter::isFishing && Rod::GetCurrentLure() &&
                     Rod::GetCurrentLure()->Get<LureBase>()->HasLanded();
            },
            5);
        Playtest::Until(
            "a bite",
            [&] {
              SCOPED_TRACE("waiting");
              ExpectThePlayerInSight();
              ExpectInSight("the float", FloatPosition());
              return game->IsPlaying();
            },
            30);
        Picture(fmt::format("bite-{}-{}", heading.name, extreme.name));
        int frame = 0;
        ReelIn(bot, [&] {
          if (!game->IsPlaying()) return;
          SCOPED_TRACE("reeling");
          ExpectThePlayerInSight();
          ExpectInSight("the hooked fish", FloatPosition());
          if (++frame == 5 * Playtest::kFramesPerSecond)
            Picture(fmt::format("reel-{}-{}", heading.name, extreme.name));
        });
        // Unless it got away.
        Playtest::Until(
            "the catch panel", [&] { return game->IsShowingCatch() || !PlayerCharacter::isFishing; }, 10);
        if (AdmireCatch(bot)) Playtest::Wait(1);
      }
    });
  }
}

// The aim's line on the screen, from its nearest point out to its end, a few pixels apart.
std::vector<Vec2> AimLineOnScreen(const Rod& rod) {
  constexpr int kSamplesBetween = 8;
  std::vector<Vec3> points;
  for (const Ref<SceneObject>& point : rod.Owner().Find("Points")->Children())
    points.push_back(point->Position());
  std::vector<Vec2> line;
  for (size_t i = 1; i < points.size(); ++i) {
    for (int step = 0; step <= kSamplesBetween; ++step)
      line.emplace_back(
          Camera::Main()->WorldToScreen(Lerp(points[i - 1], points[i], float(step) / kSamplesBetween)));
  }
  return line;
}

TEST_P(WorldLayout, TheFullBagsBannerLiesClearOfTheAimAndThePlayersTag) {
  // Seconds in which the camera comes to rest on the aim, which it follows lazily.
  constexpr double kFramingSeconds = 8;
  Enter(R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],"FishBagSize":2,
            "SinglePlayerFishCount":10})");
  SendAllAway();
  const Vec3 start = World::PlayerPosition();
  const Ref<SceneObject> plate = Scenes::FindNamed("Overlays")->Find("PlayerMessage/Banner/Plate");
  for (const Heading& heading : kHeadings) {
    SCOPED_TRACE(heading.name);
    ASSERT_TRUE(StandAtAShoreFacing(start, heading.direction));
    Playtest::Wait(kFramingSeconds);
    Picture(fmt::format("full-bag-aim-{}", heading.name));
    ASSERT_TRUE(Shows("Banner/Plate"));
    // The tag where it is not hidden behind the market's marker, which it makes room for.
    ExpectNoneLiesOverAnother();
    const Rect banner = ScreenRectOf(*plate);
    for (const Vec2& pixel : AimLineOnScreen(*Scenes::Find<Rod>()))
      EXPECT_FALSE(banner.Contains(pixel))
          << "the aim's line under the banner at " << pixel.x << ", " << pixel.y;
  }
}

// The fishing line on the screen as it is drawn, sagging, from the rod's tip to the lure, a few pixels apart;
// nothing while none is drawn.
std::vector<Vec2> FishingLineOnScreen(const Rod& rod) {
  constexpr int kSamplesBetween = 16;
  const Ref<LineRenderer> line = rod.Owner().Parent()->Find("Line")->Get<LineRenderer>();
  std::vector<Vec2> pixels;
  for (int i = 1; i < line->PointCount(); ++i) {
    const Vec3& from = line->Point(i - 1);
    const Vec3& to = line->Point(i);
    const float drop = line->Sag * glm::distance(from, to);
    for (int step = 0; step <= kSamplesBetween; ++step) {
      const float t = float(step) / kSamplesBetween;
      pixels.emplace_back(Camera::Main()->WorldToScreen(Lerp(from, to, t) - kUp * (4 * drop * t * (1 - t))));
    }
  }
  return pixels;
}

// The pixels of the player's figure, a body wide and from the feet to the top of the head.
Rect PlayersFigureOnScreen() {
  constexpr float kHeight = 1.7f;
  const Vec3 feet = World::PlayerPosition();
  Rect figure{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const float x : {-kBodyWidth / 2, kBodyWidth / 2})
    for (const float z : {-kBodyWidth / 2, kBodyWidth / 2})
      for (const float y : {0.0f, kHeight}) {
        const Vec2 pixel(Camera::Main()->WorldToScreen(feet + Vec3(x, y, z)));
        figure = {glm::min(figure.min, pixel), glm::max(figure.max, pixel)};
      }
  return figure;
}

// Which side of the player the banner hangs on, while it shows: over his head or under his feet.
enum class Side { None, Over, Under };

// The banner and the tag, where they show now, hide neither the player nor the aim's line, the fishing line,
// the float or the HUD's controls. Returns the banner's side.
Side ExpectTheBannerAndTheTagHideNothing(const std::string& when) {
  const Ref<SceneObject> overlays = Scenes::FindNamed("Overlays");
  const Ref<Rod> rod = Scenes::Find<Rod>();
  std::vector<std::pair<std::string, Vec2>> watched;
  for (const Vec2& pixel : AimLineOnScreen(*rod))
    if (rod->ShownAimEnd()) watched.emplace_back("the aim's line", pixel);
  for (const Vec2& pixel : FishingLineOnScreen(*rod)) watched.emplace_back("the fishing line", pixel);
  const Rect figure = PlayersFigureOnScreen();
  std::optional<Rect> floatPixels;
  if (const Ref<SceneObject> lure = Rod::GetCurrentLure(); lure && lure->Get<LureBase>()->HasLanded()) {
    // The float and its bobbing.
    constexpr float kFloatPixels = 12;
    const Vec2 pixel(Camera::Main()->WorldToScreen(FloatPosition()));
    floatPixels = Rect{pixel - kFloatPixels, pixel + kFloatPixels};
  }
  Side side = Side::None;
  for (const char* path :
       {"PlayerMessage/Banner/Plate", "PlayerTag/Tag/Name", "PlayerTag/Tag/Name/FlagRim"}) {
    const Ref<SceneObject> part = overlays->Find(path);
    if (!IsShown(*part)) continue;
    const Rect rect = ScreenRectOf(*part);
    EXPECT_FALSE(LiesOver(rect, figure))
        << when << ": " << path << " over the player, " << rect.min.y << " to " << rect.max.y << " against "
        << figure.min.y << " to " << figure.max.y;
    for (const auto& [control, rectOfControl] : ShownControls())
      EXPECT_FALSE(LiesOver(rect, rectOfControl)) << when << ": " << path << " over " << control;
    if (floatPixels) EXPECT_FALSE(LiesOver(rect, *floatPixels)) << when << ": " << path << " over the float";
    const auto under =
        std::ranges::find_if(watched, [&](const auto& seen) { return rect.Contains(seen.second); });
    if (under != watched.end())
      ADD_FAILURE() << when << ": " << under->first << " under " << path << " at " << under->second.x << ", "
                    << under->second.y;
    // Pixels run up the screen.
    if (path == std::string("PlayerMessage/Banner/Plate"))
      side = rect.min.y >= figure.max.y ? Side::Over : rect.max.y <= figure.min.y ? Side::Under : Side::None;
  }
  return side;
}

// From the aim to the float in the water, the full bag's banner and the player's tag hide neither the player
// nor the aim, the line or the float; and the banner stays on its side of the line from the aim to the bite.
TEST_P(WorldLayout, TheBannerAndThePlayersTagHideNothingFromTheAimToTheBite) {
  // Seconds in which the camera comes to rest on the aim, which it follows lazily.
  constexpr double kFramingSeconds = 8;
  // Seconds of the float in the water that are watched, unless a fish bites sooner.
  constexpr double kWatchedSeconds = 4;
  const struct {
    const char* name;
    const char* fishingState;
  } kBags[] = {
      {"full-bag", R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],"FishBagSize":2,
                       "SinglePlayerFishCount":10})"},
      {"room-in-the-bag", R"({"SinglePlayerFishCount":10})"},
  };
  for (const auto& bag : kBags) {
    SCOPED_TRACE(bag.name);
    InOwnProcess([&] {
      Enter(bag.fishingState);
      SendAllAway();
      const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
      const Vec3 start = World::PlayerPosition();
      for (const Heading& heading : kHeadings) {
        SCOPED_TRACE(heading.name);
        ASSERT_TRUE(StandAtAShoreFacing(start, heading.direction));
        Playtest::Wait(kFramingSeconds);
        Picture(fmt::format("{}-aim-{}", bag.name, heading.name));
        const Ref<Rod> rod = Scenes::Find<Rod>();
        const Vec3 farthest = rod->Owner().Find("Points")->Children().back()->Position();
        Playtest::Until("the far end", [&] { return glm::distance(rod->AimPosition(), farthest) < 0.3f; }, 5);
        const Side aiming = ExpectTheBannerAndTheTagHideNothing("aiming");
        EXPECT_EQ(aiming != Side::None, bag.name == std::string("full-bag"));
        Playtest::Run("key Space down; key Space up");
        double watched = 0;
        Playtest::Until(
            "a bite, or the float a while in the water",
            [&] {
              const Ref<SceneObject> thrown = Rod::GetCurrentLure();
              const Side side =
                  ExpectTheBannerAndTheTagHideNothing(!thrown                                ? "cast"
                                                      : thrown->Get<LureBase>()->HasLanded() ? "in the water"
                                                                                             : "in flight");
              EXPECT_TRUE(side == Side::None || side == aiming) << "the banner crossed the line";
              const Ref<SceneObject> lure = Rod::GetCurrentLure();
              if (lure && lure->Get<LureBase>()->HasLanded()) watched += 1.0 / Playtest::kFramesPerSecond;
              return game->IsPlaying() || watched >= kWatchedSeconds;
            },
            30);
        Picture(fmt::format("{}-cast-{}", bag.name, heading.name));
        // Gives up, and waits for the rod to be back.
        Playtest::Run("key Escape down; key Escape up");
        Playtest::Until("the end of the attempt", [] { return !PlayerCharacter::isFishing; }, 10);
        Playtest::Wait(1);
      }
    });
  }
}

// Where the captain's words are, while they show.
std::optional<Rect> CaptainsBubble() {
  const Ref<SceneObject> speech = Scenes::Find<TutorialBubbleDock>()->Owner().Find("Speech");
  if (!IsShown(*speech)) return std::nullopt;
  return ScreenRectOf(*speech);
}

TEST_P(WorldLayout, TheCaptainSpeaksClearOfTheFishItsMeterAndTheFloat) {
  EnterTheTutorial(13, R"({"SinglePlayerFishCount":2})");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step13);
  Bot bot;
  const Ref<CatchingUI> game = Scenes::Find<CatchingUI>();
  const Ref<SceneObject> meter = Scenes::FindNamed("Overlays")->Find("FishHP/Meter");
  // Up the screen, under the captain, as far as it goes.
  ASSERT_TRUE(StandAtAShoreFacing(World::PlayerPosition(), -kForward));
  const Ref<Rod> rod = Scenes::Find<Rod>();
  const Vec3 farthest = rod->Owner().Find("Points")->Children().back()->Position();
  Playtest::Until("the far end", [&] { return glm::distance(rod->AimPosition(), farthest) < 0.3f; }, 5);
  Playtest::Run("key Space down; key Space up");
  Playtest::Until("a bite", [&] { return game->IsPlaying(); }, 30);
  int seen = 0;
  int frame = 0;
  ReelIn(bot, [&] {
    const std::optional<Rect> bubble = CaptainsBubble();
    if (!game->IsPlaying() || !bubble) return;
    ++seen;
    if (++frame == 3 * Playtest::kFramesPerSecond) Picture("tutorial-fight-under-the-captain");
    const Vec3 pixel = Camera::Main()->WorldToScreen(FloatPosition());
    EXPECT_FALSE(bubble->Contains(Vec2(pixel))) << "the float under the captain";
    if (IsShown(*meter)) {
      const Rect heart = ScreenRectOf(*meter->Children().back());
      const Rect bar = ScreenRectOf(*meter);
      EXPECT_FALSE(LiesOver(*bubble, {glm::min(bar.min, heart.min), glm::max(bar.max, heart.max)}))
          << "the fish's meter under the captain";
    }
  });
  EXPECT_GT(seen, 0);
}

// The chest row first shows at the chest's lesson. The slot under the finger pulses, and the whole row, each
// slot and each of its words, stays on the screen all through the pulse.
TEST_P(WorldLayout, TheChestRowStaysOnTheScreenWhileTheTutorialPointsAtIt) {
  // One pulse grows and shrinks in this time.
  constexpr int kPulseFrames = 3 * Playtest::kFramesPerSecond / 2;
  EnterTheTutorial(14);
  Playtest::Run("bot tutorial 26; wait 1");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step26);
  const Ref<SceneObject> row = Scenes::Find<TimedChestView>()->Owner();
  const std::optional<UiElement> pointed = PointedAt();
  ASSERT_TRUE(pointed);
  const Ref<SceneObject> first = row->Find("Slot1");
  EXPECT_TRUE(ScreenRectOf(*first).Contains(pointed->pixels.Center())) << pointed->object->Path();
  // The hand that points at it lies over none of the others.
  const Ref<SceneObject> hand = Scenes::Find<FishingGameTutorialListener>()
                                    ->Owner()
                                    .FindDescendant("TapFinger")
                                    ->FindDescendant("Hand");
  for (const Ref<SceneObject>& slot : row->Children()) {
    if (slot != first)
      EXPECT_FALSE(LiesOver(ScreenRectOf(*hand), ScreenRectOf(*slot))) << "the hand over " << slot->Path();
  }
  const Rect screen{Vec2(0), Screen::Size()};
  const auto onScreen = [&](const Rect& rect) {
    return screen.Contains(rect.min) && screen.Contains(rect.max);
  };
  float narrowest = 1e9f, widest = 0;
  for (int frame = 0; frame < 2 * kPulseFrames; ++frame) {
    if (frame == kPulseFrames / 2) Picture("tutorial-chest-row");
    const float width = ScreenRectOf(*first).Size().x;
    narrowest = std::min(narrowest, width);
    widest = std::max(widest, width);
    for (const Ref<SceneObject>& slot : row->Children())
      EXPECT_TRUE(onScreen(ScreenRectOf(*slot))) << slot->Path() << " at frame " << frame;
    int words = 0;
    for (const UiElement& element : UiInspector::Elements()) {
      if (element.kind != UiElement::Kind::Text || !element.object->IsInside(*row)) continue;
      ++words;
      EXPECT_TRUE(onScreen(ScreenRectOf(*element.object)))
          << element.object->Path() << " \"" << element.text << "\" at frame " << frame;
    }
    EXPECT_GE(words, 4) << "at frame " << frame;
    Playtest::Step();
  }
  EXPECT_GT(widest, narrowest * 1.1f) << "the first slot pulses";
}

// While another copy holds the saves, the notice that nothing is kept moves clear of whatever the screen
// shows in its way: the captain's words, the duel's result, the world's popups, the full bag's banner and the
// tag.

// With the saves held by another copy.
void EnterHeld(Playtest::Options options, const std::string& size, const std::string& fishingState) {
  options.size = size;
  WriteSave(options, FishingGameManager::TESSEL_SAVE_FILE_NAME, fishingState);
  HoldTheDataDirectory(options);
  Playtest::Launch(options);
}

Playtest::Options InTheWorld() {
  Playtest::Options options = AfterTutorial();
  options.scene = "FishingWorld";
  return options;
}

TEST_P(WorldLayout, TheSaveNoticeHidesNeitherTheCaptainsWordsNorTheDuelsResult) {
  Playtest::Options options = NewInstall();
  WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":14})");
  EnterHeld(options, GetParam(), "{}");
  Playtest::Run("start; wait 2");
  const Ref<SceneObject> speech = Scenes::Find<TutorialBubbleDock>()->Owner().Find("Speech");
  // The lures page, the trophies and their road, the duel's lures and its start, its result, the first chest
  // and the lures page again.
  for (const int stage : {15, 17, 18, 21, 22, 24, 26, 28}) {
    SCOPED_TRACE(stage);
    Playtest::Run(fmt::format("bot tutorial {}; wait 1.5", stage));
    ASSERT_EQ(int(CurrentTutorialStage()), stage);
    Picture(fmt::format("save-notice-tutorial-{}", stage));
    std::vector<Ref<SceneObject>> parts;
    if (IsShown(*speech)) parts = {speech->Find("Balloon"), speech->Find("Captain")};
    if (stage == 17 || stage == 26) EXPECT_FALSE(parts.empty()) << "the captain speaks";
    // The selected lure's description and its card bar, which the tutorial dims but the player still reads.
    if (stage == 15) {
      const Ref<SceneObject> showcase = Scenes::FindNamed("Showcase");
      for (const char* part : {"Words/ItemName", "Words/Story", "Words/Progress"})
        parts.push_back(showcase->Find(part));
    }
    if (stage == 24) {
      const Ref<SceneObject> result = Scenes::Find<DuelEndScreen>()->Owner().Find("Holder");
      ASSERT_TRUE(result->IsActiveInHierarchy());
      const Ref<SceneObject> frame = result->Find("Frame");
      for (const char* part : {"Ribbon", "Mine/Header", "Theirs/Header", "Tiles", "ClaimDuel"})
        parts.push_back(frame->Find(part));
    }
    ExpectTheSaveNoticeHidesNothing(fmt::format("at stage {}", stage), parts);
  }
}

TEST_P(WorldLayout, TheSaveNoticeLiesClearOfTheWorldsPopups) {
  EnterHeld(InTheWorld(), GetParam(), R"({"SinglePlayerFishCount":10})");
  Playtest::Wait(1);
  SendAllAway();
  struct Popup {
    const char* name;
    const char* open;
    const char* close;
    std::function<std::vector<Ref<SceneObject>>()> parts;
  };
  const auto within = [](const Ref<SceneObject>& root, std::initializer_list<const char*> names) {
    std::vector<Ref<SceneObject>> parts;
    for (const char* name : names) parts.push_back(root->FindDescendant(name));
    return parts;
  };
  const Popup popups[] = {
      {"menu", "tap OpenMenu; wait 1.5", "tap Close; wait 1",
       [&] { return within(Scenes::FindNamed("OverlayMenu"), {"Body", "Tiles", "Leave"}); }},
      {"tournament", "tap TournamentShortcut; wait 2", "tap CloseMenu; wait 1",
       [&] {
         return within(Scenes::Find<DailyTournamentView>()->Owner(),
                       {"Fish1", "Fish2", "Fish3", "Fish4", "Standings"});
       }},
      {"lures", "tap OpenMenu; wait 1.5; tap OpenLures; wait 2", "tap CloseMenu; wait 1",
       [&] { return within(Scenes::Find<InventoryMenuLures>()->Owner(), {"Details", "Showcase", "Grid"}); }},
  };
  for (const Popup& popup : popups) {
    SCOPED_TRACE(popup.name);
    Playtest::Run(popup.open);
    Picture(fmt::format("save-notice-{}", popup.name));
    ExpectTheSaveNoticeHidesNothing(popup.name, popup.parts());
    Playtest::Run(popup.close);
  }
  // Back in the world, where it was.
  ExpectTheSaveNoticeHidesNothing("after the popups");
}

// The catch panel fills the middle of the screen from its title to its OK, whatever the fish: the notice
// finds a place beside it, and on a wide window in a corner at its foot.
TEST_P(WorldLayout, TheSaveNoticeLiesClearOfTheCatchPanel) {
  EnterHeld(InTheWorld(), GetParam(), R"({"SinglePlayerFishCount":10})");
  Playtest::Wait(1);
  SendAllAway();
  Bot bot;
  for (const Extreme& fish : TheCataloguesExtremes()) {
    SCOPED_TRACE(fmt::format("the {} fish", fish.name));
    BitesBring(fish);
    ASSERT_NO_FATAL_FAILURE(CatchTheNextFish(bot));
    // Past the points' count and the notice's settling.
    Playtest::Wait(4);
    Picture(fmt::format("save-notice-catch-{}", fish.name));
    const Ref<SceneObject> frame = Scenes::FindNamed("CatchInfo")->FindDescendant("Frame");
    ExpectTheSaveNoticeHidesNothing(fish.name,
                                    {frame->FindDescendant("Ribbon"), frame->FindDescendant("Claim")});
    Playtest::Run("tap OK; wait 1");
  }
}

// While the other fishers walk by, their names keep off the notice, which keeps its place rather than go
// after each of them.
TEST_P(WorldLayout, TheSaveNoticeKeepsItsPlaceWhileFishersWalkBy) {
  constexpr int kFrames = 20 * Playtest::kFramesPerSecond;
  for (int draw = 0; draw < kDraws; ++draw) {
    const uint64_t seed = Playtest::DefaultSeed() + draw;
    SCOPED_TRACE(fmt::format("seed {}", seed));
    InOwnProcess([&] {
      // Through the tutorial to its free fishing, where they come to fish beside the player.
      Playtest::Options options = NewInstall();
      options.seed = seed;
      WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
      EnterHeld(options, GetParam(), "{}");
      Playtest::Run("start; wait 2; bot tutorial 13; wait 1");
      const Ref<SceneObject> panel = Scenes::FindNamed("SaveNotice")->FindDescendant("Panel");
      const Ref<SceneObject> place = panel->Parent();
      int tagsShown = 0;
      for (int frame = 0; frame < kFrames; ++frame) {
        Playtest::Step();
        ASSERT_EQ(panel->Parent(), place) << "moved at frame " << frame;
        const Rect notice = ScreenRectOf(*panel);
        for (const auto& [path, rect] : ShownOverlays()) {
          if (path.find("NameTags/") == std::string::npos) continue;
          ++tagsShown;
          EXPECT_FALSE(LiesOver(notice, rect)) << path << " at frame " << frame;
        }
      }
      EXPECT_GT(tagsShown, 0) << "the fishers' names";
    });
  }
}

TEST_P(WorldLayout, TheSaveNoticeLiesClearOfTheFullBagsBannerAndThePlayersTag) {
  // Seconds in which the camera comes to rest on the aim, which it follows lazily.
  constexpr double kFramingSeconds = 8;
  EnterHeld(InTheWorld(), GetParam(),
            R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],"FishBagSize":2,
                "SinglePlayerFishCount":10})");
  Playtest::Wait(1);
  SendAllAway();
  const Ref<SceneObject> overlays = Scenes::FindNamed("Overlays");
  const std::vector<Ref<SceneObject>> parts = {overlays->Find("PlayerMessage/Banner/Plate"),
                                               overlays->Find("PlayerTag/Tag/Name")};
  const Vec3 start = World::PlayerPosition();
  for (const Heading& heading : kHeadings) {
    SCOPED_TRACE(heading.name);
    ASSERT_TRUE(StandAtAShoreFacing(start, heading.direction));
    Playtest::Wait(kFramingSeconds);
    Picture(fmt::format("save-notice-full-bag-{}", heading.name));
    ASSERT_TRUE(Shows("Banner/Plate"));
    ExpectTheSaveNoticeHidesNothing(heading.name, parts);
  }
}

// The captain's last words, while the world's menu opens over the middle of the screen: they make way for it.
TEST_P(WorldLayout, TheCaptainsLastWordsMakeWayForTheMenu) {
  EnterTheTutorial(28);
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step29);
  ASSERT_TRUE(CaptainsBubble());
  Playtest::Run("tap OpenMenu; wait 1");
  Picture("tutorial-last-words-menu");
  EXPECT_FALSE(CaptainsBubble());
  int seen = 0;
  for (const UiElement& element : UiInspector::Elements()) {
    if (!element.object->Path().starts_with("OverlayMenu/")) continue;
    ++seen;
    EXPECT_FALSE(element.covered) << element.object->Path() << " \"" << element.text << "\"";
  }
  EXPECT_GT(seen, 0) << "the menu";
}

// Whether the captain, or the notice that nothing is saved, stood in front of where the arrow leads, in each
// frame of the walk there.
struct ArrowWatch {
  bool watching = false;
  int framesInSight = 0;
  std::string hidden;
  // The frames in a row in which the notice has lain over the arrow or where it leads. It moves in the frame
  // after, and springs in as it does.
  int noticeOver = 0;
  std::string hiddenByTheNotice;
};
ArrowWatch arrowWatch;

void WatchWhereTheArrowLeads() {
  if (!arrowWatch.watching || !Camera::Main()) return;
  constexpr int kFramesToMove = 10;
  const Ref<FishingGameTutorialListener> tutorial = Scenes::Find<FishingGameTutorialListener>();
  const Ref<UIFollower> arrow = tutorial ? tutorial->Owner().GetInChildren<UIFollower>() : nullptr;
  if (!arrow || !arrow->Target()) return;
  // The pad or the gate, and a little round it.
  constexpr float kAroundPixels = 24;
  const Vec3 pixel = Camera::Main()->WorldToScreen(arrow->Target()->Position());
  const Rect target{Vec2(pixel) - kAroundPixels, Vec2(pixel) + kAroundPixels};
  const Rect screen{Vec2(0), Screen::Size()};
  if (pixel.z <= 0 || !screen.Contains(Vec2(pixel))) return;
  ++arrowWatch.framesInSight;
  const std::optional<Rect> bubble = CaptainsBubble();
  if (bubble && arrowWatch.hidden.empty() && Overlap(*bubble, target))
    arrowWatch.hidden =
        fmt::format("{} at {:.0f}, {:.0f} under the captain at stage {}", arrow->Target()->Path(), pixel.x,
                    pixel.y, EnumName(CurrentTutorialStage()));
  const std::optional<SaveNoticeShown> notice = ShownSaveNotice();
  const Ref<SceneObject> shaft = arrow->Owner().Find("Heading/Shaft");
  const bool over = notice && (LiesOver(notice->pixels, target) ||
                               (IsShown(*shaft) && LiesOver(notice->pixels, ScreenRectOf(*shaft))));
  arrowWatch.noticeOver = over ? arrowWatch.noticeOver + 1 : 0;
  if (arrowWatch.noticeOver > kFramesToMove && arrowWatch.hiddenByTheNotice.empty())
    arrowWatch.hiddenByTheNotice =
        fmt::format("{} at {:.0f}, {:.0f} or the arrow under the notice at stage {}", arrow->Target()->Path(),
                    pixel.x, pixel.y, EnumName(CurrentTutorialStage()));
}
const FrameSystem kWatchWhereTheArrowLeads(FramePhase::Layout, &WatchWhereTheArrowLeads, 1000);

// While nothing is saved, the notice leaves the arrow and where it leads in sight, to the market and on to
// the bridge, wherever the walk takes them on the screen.
TEST_P(WorldLayout, TheSaveNoticeLeavesWhereTheArrowLeadsInSight) {
  Playtest::Options options = NewInstall();
  WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
  WriteSave(options, "TesselTutorialDataObject", R"({"TutorialStage":11})");
  EnterHeld(
      options, GetParam(),
      R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],"SinglePlayerFishCount":2})");
  Playtest::Run("start; wait 2");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step11);
  arrowWatch = {.watching = true};
  Playtest::Run("wait 1");
  Picture("save-notice-to-the-market");
  Playtest::Run("bot tutorial 12; wait 1");
  Picture("save-notice-to-the-bridge");
  Playtest::Run("bot tutorial 13");
  arrowWatch.watching = false;
  EXPECT_GT(arrowWatch.framesInSight, 0);
  EXPECT_EQ(arrowWatch.hiddenByTheNotice, "");
}

// To the market and on to the bridge: the captain never stands in front of where the arrow leads.
TEST_P(WorldLayout, TheCaptainSpeaksClearOfWhereTheArrowLeads) {
  EnterTheTutorial(11, R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],
                           "SinglePlayerFishCount":2})");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step11);
  // Nor on the stick, nor on what else the HUD shows meanwhile.
  const auto expectClearOfTheControls = [](const std::string& when) {
    const std::optional<Rect> bubble = CaptainsBubble();
    ASSERT_TRUE(bubble) << when;
    for (const auto& [control, rect] : ShownControls())
      EXPECT_FALSE(LiesOver(*bubble, rect)) << when << ": over " << control;
  };
  Picture("tutorial-to-the-market");
  expectClearOfTheControls("to the market");
  arrowWatch = {.watching = true};
  Playtest::Run("bot tutorial 12; wait 0.5");
  Picture("tutorial-to-the-bridge");
  expectClearOfTheControls("to the bridge");
  Playtest::Run("bot tutorial 13");
  arrowWatch.watching = false;
  EXPECT_GT(arrowWatch.framesInSight, 0);
  EXPECT_EQ(arrowWatch.hidden, "");
}

// Whether the tutorial's arrow or anything that hangs over the world lay on a market's sign, in each frame of
// the walk to the market and on.
struct SignWatch {
  bool watching = false;
  int framesWithTheArrow = 0;
  int framesWithoutTheArrow = 0;
  // What lay over it, and when it first did.
  std::map<std::string, std::string> hidden;
};
SignWatch signWatch;

void WatchTheMarketsSign() {
  if (!signWatch.watching) return;
  std::vector<std::pair<std::string, Rect>> shown = ShownOverlays();
  const Ref<FishingGameTutorialListener> tutorial = Scenes::Find<FishingGameTutorialListener>();
  const Ref<UIFollower> arrow = tutorial ? tutorial->Owner().GetInChildren<UIFollower>() : nullptr;
  const Ref<SceneObject> shaft = arrow ? arrow->Owner().Find("Heading/Shaft") : nullptr;
  const bool arrowShown = shaft && IsShown(*shaft);
  if (arrowShown) shown.emplace_back(shaft->Path(), ScreenRectOf(*shaft));
  for (const Ref<FishMarket>& market : Scenes::FindAll<FishMarket>()) {
    const Ref<SceneObject> sign = market->Owner().Find("Board/Panel");
    if (!sign->IsActiveInHierarchy()) continue;
    const Rect rect = ScreenRectOf(*sign);
    if (arrowShown) ++signWatch.framesWithTheArrow;
    // It goes round the sign, and never leaves the player without the way.
    if (shaft && shaft->IsActiveInHierarchy() && !arrowShown) ++signWatch.framesWithoutTheArrow;
    for (const auto& [path, part] : shown) {
      if (LiesOver(part, rect) && !signWatch.hidden.contains(path))
        signWatch.hidden[path] =
            fmt::format("over the sign \"{}\" at stage {}", sign->Find("State")->Get<Text>()->PlainText(),
                        EnumName(CurrentTutorialStage()));
    }
  }
}
const FrameSystem kWatchTheMarketsSign(FramePhase::Layout, &WatchTheMarketsSign, 1000);

// On the market's pad the sign over it stays readable: the arrow, to the market and then on to the bridge,
// and the player's tag keep off it.
TEST_P(WorldLayout, TheArrowAndTheTagLeaveTheMarketsSignReadable) {
  EnterTheTutorial(11, R"({"FishInBag":[{"FishId":1,"Weight":0.2},{"FishId":2,"Weight":0.3}],
                           "SinglePlayerFishCount":2})");
  ASSERT_EQ(CurrentTutorialStage(), TutorialStepIds::Step11);
  signWatch = {.watching = true};
  Playtest::Run("bot tutorial 12; wait 0.5");
  Picture("tutorial-on-the-markets-pad");
  // A while on the pad, with the arrow pointing on to the bridge, at its back, where the tag comes nearest to
  // the sign, and round its edge.
  const Vec3 pad = World::MarketPad(0);
  constexpr float kOnThePad = 0.8f;
  for (const Vec3& step : {-kForward, kRight, -kRight, kForward, Vec3(0)}) {
    World::JumpTo(pad + step * kOnThePad);
    Playtest::Wait(1);
  }
  Picture("tutorial-on-the-markets-pad-later");
  signWatch.watching = false;
  EXPECT_TRUE(UiInspector::ShowsText("Buying fish!"));
  EXPECT_GT(signWatch.framesWithTheArrow, 0);
  EXPECT_EQ(signWatch.framesWithoutTheArrow, 0);
  EXPECT_THAT(signWatch.hidden, testing::IsEmpty());
}

// What the captain's words lay over, in the frames of a whole tutorial: each thing once, with when it was.
struct WordsWatch {
  bool watching = false;
  int frame = 0;
  int looks = 0;
  // What lay under them at the last look.
  std::set<std::string> under;
  std::map<std::string, std::string> hidden;
};
WordsWatch wordsWatch;

void WatchTheCaptainsWords() {
  // Four looks a second are enough to meet whatever stays.
  if (!wordsWatch.watching || ++wordsWatch.frame % (Playtest::kFramesPerSecond / 4) != 0) return;
  std::set<std::string> under;
  const auto look = [&] {
    const Ref<TutorialBubbleDock> dock = Scenes::Find<TutorialBubbleDock>();
    const Ref<SceneObject> speech = dock ? dock->Owner().Find("Speech") : nullptr;
    // While they fade, for a dialog or a menu that opens over them, they are on their way.
    if (!speech || !speech->IsActiveInHierarchy() || dock->Owner().Get<CanvasGroup>()->Alpha() < 1) return;
    ++wordsWatch.looks;
    const Rect words = ScreenRectOf(*speech);
    for (const UiElement& element : UiInspector::Elements(speech.Get())) {
      // What the tutorial dims waits for the words to go; a list that takes a drag runs on under them.
      if (!element.InSight() || element.dimmed || element.kind == UiElement::Kind::Drag ||
          !LiesOver(words, element.pixels))
        continue;
      const std::string path = element.object->Path();
      under.insert(path);
      // What only passes under them, as a panel springs in or the veil moves to the next target, hides
      // nothing.
      if (!wordsWatch.under.contains(path) || wordsWatch.hidden.contains(path)) continue;
      wordsWatch.hidden[path] =
          fmt::format("\"{}\" at stage {} under \"{}\"", element.text, EnumName(CurrentTutorialStage()),
                      speech->Find("Balloon/Words")->Get<Text>()->PlainText());
    }
  };
  look();
  wordsWatch.under = std::move(under);
}
const FrameSystem kWatchTheCaptainsWords(FramePhase::Layout, &WatchTheCaptainsWords, 1000);

void WatchTheCaptainsWordsThroughTheTutorial() {
  wordsWatch = {.watching = true};
  Playtest::Run("bot tutorial");
  wordsWatch.watching = false;
  EXPECT_EQ(CurrentTutorialStage(), TutorialStepIds::Step29);
  EXPECT_GT(wordsWatch.looks, 0);
  for (const auto& [path, when] : wordsWatch.hidden) ADD_FAILURE() << path << " " << when;
}

// All through the tutorial, whatever the draw, the captain's words lie over nothing that the player reads or
// touches, but what the tutorial dims while he speaks: the names over the fishers keep off them, and the
// pages make room. So too while the notice that nothing is saved shows, which moves them on some pages.
TEST_P(WorldLayout, TheCaptainsWordsHideNothingThatTheTutorialLeavesInSight) {
  for (int draw = 0; draw < kDraws; ++draw) {
    const uint64_t seed = Playtest::DefaultSeed() + draw;
    SCOPED_TRACE(fmt::format("seed {}", seed));
    InOwnProcess([&] {
      EnterTheTutorial(0, "{}", seed);
      WatchTheCaptainsWordsThroughTheTutorial();
    });
  }
  SCOPED_TRACE("nothing is saved");
  InOwnProcess([&] {
    Playtest::Options options = NewInstall();
    WriteSave(options, "TesselPrivacyDataObject", R"({"TOSAgreed":true})");
    EnterHeld(options, GetParam(), "{}");
    Playtest::Run("start; wait 2");
    WatchTheCaptainsWordsThroughTheTutorial();
  });
}

INSTANTIATE_TEST_SUITE_P(Size, WorldLayout, testing::Values("540x960", "540x1200", "1280x720"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Pelorix
