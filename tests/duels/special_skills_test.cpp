/*
 * Taps skill buttons on a bare canvas and checks what a use costs, how long it runs and what it
 * records in MatchData. The fixture gives the equipped skill a fixed duration and the player
 * exactly two shards, then loads, updates and activates the skills through the manager. Timing
 * checks are fractions of that duration, and a subscription to the static end event counts the
 * finished skills.
 */
#include "duels/playsequence/match_data.h"
#include "duels/skills/special_skill_button.h"
#include "duels/skills/special_skills_manager.h"
#include "duels/skills/special_skills_ui.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_inspector.h"
#include "gamedata/inventory/item_config_scriptable.h"
#include "gamedata/running_game.h"

namespace Pelorix {
namespace {

// Drives the skills as a one-player match would.
class Skills : public RunningGame {
 protected:
  static constexpr float kSeconds = 2;

  void SetUp() override {
    // An empty scene, so that nothing else is on the screen.
    _options.scene = "Tutorial";
    Playtest::Launch(_options);
    const auto skill = Registry().GetItemConfig(Inventory().GetEquippedItem(ItemTypes::SkillItem));
    // Every level gets the same duration, so the level the player's item happens to have does not
    // matter.
    for (ItemLevelInfo& level : skill->levelInfos)
      level.itemStatValues = {{ItemStatIds::ItemStat5, kSeconds}};
    _shard = skill->shardId;
    // All shards are taken before two are given, so each test starts with exactly two whatever the
    // profile held.
    Inventory().TakeShards(_shard, Charges(), "test", "test");
    Inventory().GiveShards(_shard, 2, "test", "test");

    _screen = Spawn("[{use: ui/canvas, Canvas: {order: 7}, children: [{use: play/special_skills}]}]");
    SpecialSkillsManager::OnSpecialSkillEnded.SubscribeForever([this] { ++_ends; });
    Manager().LoadSpecialSkills(false);
    Manager().UpdateSpecialSkills();
    Manager().SetSkillsActive(true);
    Playtest::Step();
  }

  static SpecialSkillsManager& Manager() { return *SpecialSkillsManager::Instance(); }
  static void TapSkill() { Playtest::Run("tap Player/SkillButton(Clone)"); }
  int Charges() const { return Inventory().GetShardCount(_shard); }

  Ref<SceneObject> _screen;
  ShardIds _shard{};
  int _ends = 0;
};

TEST_F(Skills, ASkillCostsAShardAndRunsOneTimerThroughPausesAndRebuilds) {
  TapSkill();
  EXPECT_EQ(Charges(), 1);
  EXPECT_EQ(MatchData::p1Powerup1Used, MatchData::kPowerupUsed);

  // The pause lasts twice the skill's duration and must not count. After it the skill runs 1.5 of
  // its 2 seconds, still without an end, and the further 2 seconds bring exactly one.
  Manager().SetSkillsActive(false);
  Playtest::Wait(2 * kSeconds);
  Manager().SetSkillsActive(true);
  Manager().UpdateSpecialSkills();
  Playtest::Wait(0.75 * kSeconds);
  // One button for the player and two for the computer: the rebuild must replace the old ones, not
  // add to them.
  EXPECT_EQ(_screen->GetAllInChildren<SpecialSkillButton>(true).size(), 3);
  EXPECT_EQ(_ends, 0);
  Playtest::Wait(kSeconds);
  EXPECT_EQ(_ends, 1);

  // The skill has ended but was not armed again, so this tap must cost nothing.
  TapSkill();
  EXPECT_EQ(Charges(), 1);
}

TEST_F(Skills, ARearmedSkillRunsItsFullTimeUntilTheShardsRunOut) {
  for (int use = 0; use < 2; ++use) {
    TapSkill();
    Playtest::Wait(0.75 * kSeconds);
    // In the second round a timer that kept time from the first would have ended by now, and the
    // count would be ahead of the loop.
    EXPECT_EQ(_ends, use);
    Playtest::Wait(kSeconds);
    SpecialSkillsUI::ActivateSkillButtons(1);
    const Ref<SceneObject> button = _screen->FindDescendant("Player")->FindDescendant("SkillButton(Clone)");
    EXPECT_EQ(button->FindDescendant("Time")->Get<Image>()->FillAmount(), 1);
  }
  // Both shards are spent, so even an armed button must neither start a skill nor push the count
  // below zero.
  TapSkill();
  Playtest::Wait(2 * kSeconds);
  EXPECT_EQ(_ends, 2);
  EXPECT_EQ(Charges(), 0);
}

TEST_F(Skills, AFrozenButtonWaitsForItsThawAndAPulseUntilItIsStopped) {
  const ItemIds skill = Inventory().GetEquippedItem(ItemTypes::SkillItem);
  Manager().FreezeSkillButton(1, skill);
  // Activating the skills in general must not lift the freeze of a single button; the unchanged
  // two shards show that the tap was ignored.
  Manager().SetSkillsActive(true);
  TapSkill();
  EXPECT_EQ(Charges(), 2);
  Manager().UnFreezeSkillButton(1, skill);

  const Ref<SceneObject> face = _screen->FindDescendant("Player")->Child(0)->Child(0);
  Manager().PulsateSkillButtons(1, 0);
  SpecialSkillsUI::ShowNotification(1, "Try it", false);
  Playtest::Until("the swell", [&] { return face->LocalScale().x > 1.09f; }, 1);
  Playtest::Until("the ebb", [&] { return face->LocalScale().x < 0.91f; }, 2);
  EXPECT_TRUE(UiInspector::ShowsText("Try it"));
  Manager().StopPulsateSkillButtons(1, 0);
  // Taken directly after the stop and compared a second later, so a pulse still running, or
  // restarted by the tap, would show as a different scale.
  const Vec3 scale = face->LocalScale();
  TapSkill();
  Playtest::Wait(1);
  EXPECT_EQ(face->LocalScale(), scale);
  EXPECT_EQ(Charges(), 1);
}

TEST_F(Skills, TwoPlayersEachPayForTheSameSkill) {
  Manager().LoadSpecialSkills(true);
  Manager().UpdateSpecialSkills();
  // Both sides draw on the same stock of shards, so one use each takes it from two to zero.
  Playtest::Run("wait 0.1; tap Red/SkillButton(Clone); wait 0.6");
  EXPECT_EQ(MatchData::p2Powerup1Used, MatchData::kPowerupUsed);
  Playtest::Run("tap Blue/SkillButton(Clone)");
  EXPECT_EQ(Charges(), 0);
}

TEST_F(Skills, TheComputerFiresTwoOfItsOwnForNothing) {
  const auto buttons = Manager().GetAISkillButtons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_NE(buttons[0]->GetButtonSkill()->mySkill, buttons[1]->GetButtonSkill()->mySkill);
  Manager().UseSpecialSkill(buttons[0]);
  EXPECT_TRUE(buttons[0]->GetButtonSkill()->isRunning);
  // Firing the first button must leave the record of the second slot untouched.
  EXPECT_EQ(MatchData::p2Powerup2Used, MatchData::kPowerupMissing);

  // Asking for more skills than there are gives each valid one, in the registry's order.
  EXPECT_EQ(Manager().GetRandomSpecialSkills(100), Registry().GetValidItemIds(ItemTypes::SkillItem));
}

}  // namespace
}  // namespace Pelorix
