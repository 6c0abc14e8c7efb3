/*
 * Plays a catching game in its sample scene, from the cast to the fish in the bag. Cast launches
 * the scene and lets a bot aim and throw, HookAFish goes on until the game starts, and AwaitCard
 * waits for the panel that shows the catch. These steps build on each other, and each stores or
 * uses the _game found by Cast. The tests then judge play by the reel's fill, the zone's position
 * and the combo on the screen.
 */
#include "app/debug/debug_game.h"
#include "duels/duel/duel_manager.h"
#include "engine/scene/game_time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "engine/ui/ui_rect.h"
#include "fishing/catching/fishing_manager.h"
#include "fishing/config/fish_config_scriptable.h"
#include "fishing/config/fishing_spot_scriptable.h"
#include "fishing/minigame/fish_hp_meter.h"
#include "fishing/state/fishing_game_manager.h"
#include "modules/oldcatching/catching_ui_old.h"
#include "playtest/bot/angling.h"
#include "playtest/bot/bot.h"
#include "support/saves.h"
#include "support/testing.h"

namespace Pelorix::FishingGame {
namespace {

class OldCatching : public testing::Test {
 protected:
  static const auto& Bag() { return FishingGameManager::Instance()->GetFishInBag(); }

  void Cast(Playtest::Options options = AfterTutorial()) {
    options.scene = "OldCatchingSample";
    Playtest::Launch(options);
    _game = Scenes::Find<CatchingUIOld>();
    Playtest::Until("the cast button", CanCast, 5);
    Bot bot;
    // ASSERT_TRUE returns from the function it stands in, so a failure here ends Cast but not the
    // test that called it.
    ASSERT_TRUE(AimAndCast(bot));
  }

  // A player's first catches are scripted, and so never instant.
  void HookAFish(const Playtest::Options& options = AfterTutorial()) {
    Cast(options);
    Playtest::Until("a bite", [&] { return _game->IsPlaying(); }, 20);
  }

  void AwaitCard() const {
    Playtest::Until("the catch panel", [&] { return _game->IsShowingCatch(); }, 25);
    Playtest::Wait(3);
  }

  // For a fish that was landed without a fight.
  void ExpectBaggedWithSkill(float skill) const {
    AwaitCard();
    ASSERT_EQ(Bag().size(), 1);
    EXPECT_EQ(Bag().front()->SkillBonus, skill);
    EXPECT_FALSE(_game->IsPlaying());
    EXPECT_FALSE(Part("Message")->IsActiveInHierarchy());
    EXPECT_FALSE(Scenes::Find<FishHPMeter>());
    EXPECT_FALSE(Scenes::FindNamed("ReelButton"));
    Playtest::Run("tap OK; wait 1");
    EXPECT_TRUE(CanCast());
  }

  Ref<SceneObject> Part(const char* name) const { return _game->Owner().FindDescendant(name); }
  float Fill() const { return Part("ReelFill")->Get<Image>()->FillAmount(); }
  float ZoneX() const { return UiRect::Of(*Part("Zone")).AnchoredPosition().x; }
  // stoi reads the number at the start of the text and ignores what follows it. It throws if the
  // text does not begin with one.
  int Combo() const { return std::stoi(Part("Multiplier")->Get<Text>()->GetText()); }

  Ref<CatchingUIOld> _game;
};

TEST_F(OldCatching, FollowingTheZoneEarnsSkillAndTheFishIsBagged) {
  HookAFish();
  const float bite = GameTime::Now();
  Playtest::Wait(0.5);
  const Vec2 reel = Bot::Find("ReelButton").value();
  int bestCombo = 0;
  for (bool held = false; _game->IsPlaying(); bestCombo = std::max(bestCombo, Combo())) {
    // Holds the reel while the fill, scaled to 1000, is left of a point 120 inside the zone. With
    // a fill of 0.3 and the zone at 200, 300 is below 320, so the button is held.
    const bool hold = Fill() * 1000 < ZoneX() + 120;
    // exchange stores the new choice and returns the old one. If they are equal a frame passes;
    // otherwise the button is pressed or released, so input is sent only on a change.
    if (hold == std::exchange(held, hold)) {
      Playtest::Step();
    } else {
      hold ? Playtest::Press(reel) : Playtest::Release();
    }
    // Ends the loop with a failure if the game does not finish by itself.
    ASSERT_LT(GameTime::Now() - bite, 19);
  }
  Playtest::Release();
  EXPECT_GT(GameTime::Now() - bite, 8);
  EXPECT_GT(bestCombo, 15);

  AwaitCard();
  ASSERT_EQ(Bag().size(), 1);
  EXPECT_GT(Bag().front()->SkillBonus, 0.8f);
  EXPECT_FALSE(Part("SaleWarning")->IsActiveInHierarchy());
  Playtest::Run("tap OK; wait 1");
  EXPECT_TRUE(CanCast());
}

TEST_F(OldCatching, ANewPlayerWhoNeverReelsIsHelpedAtFirstAndStillLandsIt) {
  HookAFish(NewInstall());
  Playtest::Wait(1.8);
  // Nobody has touched the reel, yet the fill follows the zone while the help lasts. Dividing by
  // 760 turns the position into a fill, so a zone at 380 calls for about 0.5.
  EXPECT_NEAR(Fill(), ZoneX() / 760, 0.03f);
  Playtest::Wait(5);
  // The help is over by now. Without reeling the fill has run down to zero and the combo is back
  // at 1, but the fish is landed all the same, with little skill.
  EXPECT_EQ(Fill(), 0);
  EXPECT_EQ(Combo(), 1);
  AwaitCard();
  ASSERT_EQ(Bag().size(), 1);
  EXPECT_LT(Bag().front()->SkillBonus, 0.4f);
  Playtest::Run("tap OK; wait 1");
  EXPECT_TRUE(CanCast());
}

TEST_F(OldCatching, AnInstantCatchIsAnnouncedAndSkipsTheGame) {
  Cast();
  // Switched on between the cast and the bite, so it is in force when the fish takes the hook.
  SceneObject::Create("Debug")->Add<DebugGame>()->ToggleInstantCatch();
  Playtest::Until("the message", [&] { return Part("Message")->IsActiveInHierarchy(); }, 20);
  EXPECT_EQ(Part("Message")->Get<Text>()->GetText(), "Instant catch!");
  ExpectBaggedWithSkill(1);
}

TEST_F(OldCatching, AGameWithoutDurationLandsTheFishWithoutSkill) {
  Cast();
  // Twice the speed leaves no time at all.
  *const_cast<IslandBooster*>(FishingGameManager::Instance()->GetActiveIslandBooster()) = {
      IslandPerk::HPBooster, 200};
  // The fish is landed without a fight as in an instant catch, but earns a skill of 0 instead of
  // 1.
  ExpectBaggedWithSkill(0);
}

TEST_F(OldCatching, ADuelsResultsEndTheGameWithoutAFish) {
  HookAFish();
  DuelManager::OnDuelLoadResults.Raise();
  // No frame passes after the event, so the game has to end within the call that raises it.
  EXPECT_FALSE(_game->IsPlaying());
  // Waits long enough for a game that was still running unseen to land its fish.
  Playtest::Wait(20);
  EXPECT_TRUE(Bag().empty());
}

TEST_F(OldCatching, AZoneWithoutGlideTimeJumpsOnceAFrame) {
  HookAFish();
  FishingManager::Instance()->GetCurrentFish()->MovementTimer = 0;
  // Leaves this game and casts again, so that the next one begins with the timer already at 0.
  Playtest::Run("key Escape down; key Escape up; wait 1; tap CastButton");
  Playtest::Until("another bite", [&] { return _game->IsPlaying(); }, 20);
  const float before = ZoneX();
  // With no glide time a single frame must be enough to put the zone somewhere else, still within
  // its range.
  Playtest::Step();
  EXPECT_NE(ZoneX(), before);
  EXPECT_THAT(ZoneX(), testing::AllOf(testing::Ge(0), testing::Le(767.6f)));
}

}  // namespace
}  // namespace Pelorix::FishingGame
