#include "duels/playsequence/match_data.h"
#include "duels/skills/special_skill_button.h"
#include "duels/skills/special_skills_manager.h"
#include "duels/skills/special_skills_ui.h"
#include "engine/engine.h"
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
    for (ItemLevelInfo& level : skill->levelInfos)
      level.itemStatValues = {{ItemStatIds::ItemStat5, kSeconds}};
    _shard = skill->shardId;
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

  Manager().SetSkillsActive(false);
  Playtest::Wait(2 * kSeconds);
  Manager().SetSkillsActive(true);
  Manager().UpdateSpecialSkills();
  Playtest::Wait(0.75 * kSeconds);
  EXPECT_EQ(_screen->GetAllInChildren<SpecialSkillButton>(true).size(), 3);
  EXPECT_EQ(_ends, 0);
  Playtest::Wait(kSeconds);
  EXPECT_EQ(_ends, 1);

  TapSkill();
  EXPECT_EQ(Charges(), 1);
}

TEST_F(Skills, ARearmedSkillRunsItsFullTimeUntilTheShardsRunOut) {
  for (int use = 0; use < 2; ++use) {
    TapSkill();
    Playtest::Wait(0.75 * kSeconds);
    EXPECT_EQ(_ends, use);
    Playtest::Wait(kSeconds);
    SpecialSkillsUI::ActivateSkillButtons(1);
  }
  TapSkill();
  Playtest::Wait(2 * kSeconds);
  EXPECT_EQ(_ends, 2);
  EXPECT_EQ(Charges(), 0);
}

TEST_F(Skills, TheComputerFiresTwoOfItsOwnForNothing) {
  const auto buttons = Manager().GetAISkillButtons();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_NE(buttons[0]->GetButtonSkill()->mySkill, buttons[1]->GetButtonSkill()->mySkill);
  Manager().UseSpecialSkill(buttons[0]);
  EXPECT_TRUE(buttons[0]->GetButtonSkill()->isRunning);
  EXPECT_EQ(MatchData::p2Powerup2Used, MatchData::kPowerupMissing);

  EXPECT_EQ(Manager().GetRandomSpecialSkills(100), Registry().GetValidItemIds(ItemTypes::SkillItem));
}

}  // namespace
}  // namespace Pelorix
