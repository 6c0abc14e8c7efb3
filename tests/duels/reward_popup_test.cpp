/*
 * Opens the reward popup over an almost empty scene and follows a claim to its end: tiles, flying
 * currencies, pack cards and recap. The fixture counts the static OnRewardsClosed event, and the
 * tests demand exactly one such event per popup, even when the claim is cut short. Show opens the
 * popup first, then loads the fixture's reward and the given packs into it.
 */
#include "duels/screens/reward_popup.h"

#include "duels/screens/reward_item.h"
#include "engine/engine.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_inspector.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "gamedata/profile/player_profile_scriptable.h"
#include "gamedata/rewards/reward_config_scriptable.h"
#include "gamedata/running_game.h"

namespace Pelorix {
namespace {

class RewardPopups : public RunningGame {
 protected:
  void SetUp() override {
    // An empty scene, so that nothing else is on the screen.
    _options.scene = "Tutorial";
    Playtest::Launch(_options);
    RewardPopup::OnRewardsClosed.SubscribeForever([this] { ++_timesClosed; });
  }

  static Ref<Popup> Open(const char* name, bool stackable) {
    return PopupManager::Instance()->ShowPopup(Template(name), stackable, false);
  }

  Ref<RewardPopup> Show(std::vector<OpenedShardPack> packs = {}) {
    // RewardPopup sits on the same object as the Popup that the manager returns, so it is fetched
    // through the owner.
    const auto popup = Open("popups/reward", false)->Owner().Get<RewardPopup>();
    popup->LoadRewards(_reward, std::move(packs));
    Playtest::Wait(1);
    return popup;
  }

  static std::vector<std::string> TileTexts() {
    std::vector<std::string> texts;
    // Searches everything below the popup manager, so the same helper reads the tiles of the
    // reward popup and those of the recap after the packs.
    for (const auto& tile : PopupManager::Instance()->Owner().GetAllInChildren<RewardItem>()) {
      texts.push_back(tile->Owner().Find("Strip/Label")->Get<Text>()->GetText());
    }
    return texts;
  }

  static void TapScreen(int times) {
    for (int i = 0; i < times; ++i) Playtest::Run("tap 270 400; wait 0.2");
  }

  // Three kinds of item, an empty pack, then two kinds: the recap must therefore show 3 + 0 + 2 =
  // 5 tiles.
  const std::vector<OpenedShardPack> kPacks{
      {ShardPackIds::RandomCommon,
       {{ItemIds::Item1, 3}, {ItemIds::Item2, 1}, {ItemIds::Item12, 1}},
       {ItemIds::Item2}},
      {ShardPackIds::RandomRare, {}, {}},
      {ShardPackIds::LureRandomCommon, {{ItemIds::LureItem1, 7}, {ItemIds::SkillItem1, 2}}, {}}};
  Shared<RewardConfigScriptable> _reward = MakeShared<RewardConfigScriptable>();
  int _timesClosed = 0;
};

TEST_F(RewardPopups, ShowEachPartAndFlyThemOneAfterAnother) {
  // The limit of 10 cuts the 25 trophies down, in the tile as well as in the shower. The three
  // packs become two tiles, counting 2 common and 1 rare.
  Config<PlayerProfileScriptable>()->maxTrophies = 10;
  _reward->coins = 30000;
  _reward->gems = 11;
  _reward->stars = -5;
  _reward->trophies = 25;
  _reward->shardPacks = {ShardPackIds::RandomCommon, ShardPackIds::RandomRare, ShardPackIds::RandomCommon};
  std::vector<std::pair<ParticleShowerIds, int>> showers;
  CurrencyManager::OnShowCurrencyParticles.SubscribeForever(
      [&](ParticleShowerIds kind, Vec3, int rate, float) { showers.emplace_back(kind, rate); });

  const Ref<RewardPopup> popup = Show();
  EXPECT_EQ(TileTexts(), (std::vector<std::string>{"30000", "11", "-5", "10", "2", "1"}));
  Playtest::Run("tap Claim; wait 2.5");
  EXPECT_TRUE(RewardPopup::ShowingRewards);
  Playtest::Wait(1);
  using enum ParticleShowerIds;
  // Particle numbers are not the amounts: 30000 coins give 350 and 11 gems give 10. The negative
  // stars have a tile but no shower.
  EXPECT_EQ(showers, (decltype(showers){{Coins, 350}, {Gems, 10}, {Trophies, 10}}));
  EXPECT_EQ(_timesClosed, 1);
  EXPECT_FALSE(popup);
}

TEST_F(RewardPopups, PacksOpenACardForEachTapAndKeepTheirPlaceUnderAnotherPopup) {
  Show(kPacks);
  Playtest::Run("tap Claim; wait 1");
  TapScreen(2);
  Playtest::Wait(2);
  EXPECT_TRUE(UiInspector::ShowsText("Unlocked!"));

  // The interruption is stacked over the pack and destroyed directly; the same card must be
  // showing again afterwards, neither skipped nor restarted.
  const Ref<Popup> interruption = Open("popups/sample_stacked", true);
  Playtest::Wait(1);
  interruption->Destroy();
  Playtest::Wait(2);
  EXPECT_TRUE(UiInspector::ShowsText("Unlocked!"));

  // Six taps in all must not yet bring up the recap; the seventh does. The popup counts as closed
  // only after its Ok.
  TapScreen(2 + 2);
  EXPECT_FALSE(UiInspector::Locate("Recap/Ok"));
  TapScreen(1);
  Playtest::Wait(1);
  EXPECT_EQ(TileTexts().size(), 5);
  EXPECT_EQ(_timesClosed, 0);
  Playtest::Run("tap Recap/Ok; wait 1");
  EXPECT_EQ(_timesClosed, 1);
  EXPECT_FALSE(PopupManager::Instance()->HasPopupsStackedOrQueued());
}

TEST_F(RewardPopups, EndOnceWhenTheClaimCannotBeCompleted) {
  _reward->coins = _reward->gems = 5;
  const Ref<RewardPopup> destroyed = Show(kPacks);
  Playtest::Run("tap Claim");
  // Destroying the popup in the middle of the claim must still raise the event, and the wait
  // leaves time for a wrong second one.
  destroyed->Destroy();
  Playtest::Wait(3);
  EXPECT_EQ(_timesClosed, 1);

  // The pack popup does not open twice.
  const Ref<RewardPopup> blocked = Show(kPacks);
  // With a pack popup already open the claim cannot show its own, so it has to finish without it:
  // the count goes from 1 to 2.
  Open("popups/pack_opening", false);
  Playtest::Run("tap Claim; wait 3");
  EXPECT_EQ(_timesClosed, 2);
  EXPECT_FALSE(blocked);
}

}  // namespace
}  // namespace Pelorix
