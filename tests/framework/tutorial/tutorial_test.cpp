/*
 * Moves the tutorial through its stages and checks the parts that react: the stored stage, UI
 * states, highlights, pulses, triggers and the runner that chains steps. Tests that need the
 * managers call StartManagers first, then replace the rows of the config tables they use, and
 * spawn small objects from text. SetStage goes through TutorialManager, and the spawned components
 * respond to the change on later frames, which is why waits or steps stand before the checks.
 */
#include "duels/screens/reward_popup.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_inspector.h"
#include "framework/highlight/highlighter.h"
#include "framework/tutorial/tutorial_base.h"
#include "framework/tutorial/tutorial_collider_object.h"
#include "framework/tutorial/tutorial_highlighter.h"
#include "framework/tutorial/tutorial_manager.h"
#include "framework/tutorial/tutorial_ui_object.h"
#include "framework/tutorial/tutorial_wrapper_scriptable.h"
#include "gamedata/registry/game_wrapper.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

using enum TutorialStepIds;
using testing::ElementsAre;

void SetStage(TutorialStepIds stage) { TutorialManager::Instance()->SetTutorialStage(stage); }

// The game's own managers and popups, with none of its screens.
void StartManagers(Playtest::Options options = {}) {
  options.scene = "KitSample";
  Playtest::Launch(options);
  // The scene must have finished loading before it can be unloaded; it serves as the way through
  // start-up and leaves the managers behind.
  Playtest::Until("start-up", [] { return Scenes::IsLoaded("KitSample"); });
  Scenes::Unload("KitSample");
  Playtest::Wait(2);
}

TEST(TutorialManager, AnnouncesEachChangeAndKeepsItOverARestart) {
  // The shared directory is what carries the stage from the first process to the second.
  const Playtest::Options options{.dataDirectory = Playtest::MakeTemporaryDirectory()};
  InOwnProcess([&] {
    StartManagers(options);
    std::vector<std::string> heard;
    TutorialManager::OnTutorialChanged.SubscribeForever(
        [&](auto stage, auto old, auto&&...) { heard.push_back(EnumName(old) + ">" + EnumName(stage)); });
    // Setting the stage that already holds announces nothing, which drops Step0 at the start and
    // the second Step29. Going back to Step28 is a change like any other, so four calls give two
    // events.
    for (TutorialStepIds stage : {Step0, Step29, Step29, Step28}) SetStage(stage);
    EXPECT_THAT(heard, ElementsAre("Step0>Step29", "Step29>Step28"));
  });
  InOwnProcess([&] {
    StartManagers(options);
    EXPECT_EQ(CurrentTutorialStage(), Step28);
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialCompleted());
    SetStage(Step29);
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialCompleted());
  });
}

TEST(TutorialUIObject, FollowsTheTableUntilTheTutorialIsOver) {
  using enum TutorialUIObjectState;
  StartManagers();
  auto row = [](TutorialStepIds stage, TutorialUIObjectState state) {
    return TutorialUIObjectItem{.id = stage, .UIObjectStates = {{TutorialUIObjectIds::ShopButton, state}}};
  };
  // Step2 has no row on purpose: a stage without one keeps the state of the row before it, so the
  // button still pulses there.
  Config<TutorialUIObjectWrapperScriptable>()->TutorialSteps = {
      row(Step0, Hidden), row(Step1, VisibleInteractablePulsing), row(Step3, VisibleNonInteractable),
      row(Step4, VisibleInteractablePulsingHighlighted)};
  const auto screen = Spawn(R"([{name: Screen, use: ui/canvas, children: [{name: Shop, use: ui/button}],
      TutorialUIObject: {_objectId: ShopButton, _button: ./Shop, _onEnableRefreshState: true, _refreshOnTutorialChange: true}}])");
  const auto shop = screen->Find("Shop");
  Playtest::Step(2);
  EXPECT_FALSE(shop->IsActiveSelf());

  SetStage(Step1);
  SetStage(Step2);
  Playtest::Wait(0.75);
  EXPECT_NEAR(shop->LocalScale().x, 1.2, 0.02);

  SetStage(Step3);
  Playtest::Step();
  // Leaving the pulse has to restore the scale to exactly 1, wherever in its swing the pulse was.
  EXPECT_EQ(shop->LocalScale(), Vec3(1));
  EXPECT_FALSE(shop->Get<Button>()->IsInteractable());

  // Without an overlay the highlight waits for one.
  Highlighter::Instance()->Owner().DestroyNow();
  SetStage(Step4);
  Playtest::Step(2);
  EXPECT_FALSE(Highlighter::IsHighlighting());
  Spawn("[{name: Highlighter, use: tutorial/highlighter}]");
  Playtest::Step();
  EXPECT_TRUE(Highlighter::IsHighlighting());

  // With the tutorial over, the component removes itself from the screen; switching the screen off
  // and on gives it the refresh on enabling.
  SetStage(Step29);
  screen->SetActive(false);
  screen->SetActive(true);
  Playtest::Step();
  EXPECT_FALSE(screen->Get<TutorialUIObject>());
}

TEST(TutorialHighlighter, WaitsForItsStageAndAdvancesOnTheTap) {
  StartManagers();
  const auto card = Spawn("[{name: Screen, use: ui/canvas, children: [{name: Lure, Image: {}}]}]")->Child(0);
  int extraActions = 0;
  // Set up while the stage is still Step0, so the highlight has to wait for Step14; the tap then
  // sets Step15 and runs the extra action.
  card->Add<TutorialHighlighter>()->Setup(Step14, Step15, card, [&] { ++extraActions; });
  EXPECT_FALSE(Highlighter::IsHighlighting());
  SetStage(Step14);
  // The second tap comes after the highlight has ended, so it must neither advance the stage nor
  // run the action again.
  Playtest::Run("tap Lure; tap Lure");
  EXPECT_EQ(CurrentTutorialStage(), Step15);
  EXPECT_EQ(extraActions, 1);
  EXPECT_FALSE(Highlighter::IsHighlighting());
}

TEST(ScalePulseTutorial, PulsesDuringItsStageOnly) {
  StartManagers();
  const auto hint = Spawn("[{name: Hint, ScalePulseTutorial: {pulseOnStep: Step10, multiplier: 0.2}}]");
  // Half a second in, the pulse is at its peak of 1 + 0.2 = 1.2; the stages on either side leave
  // the scale at 1.
  for (auto [stage, scale] : {std::pair{Step9, 1.0}, {Step10, 1.2}, {Step11, 1.0}}) {
    SetStage(stage);
    Playtest::Wait(0.5);
    EXPECT_NEAR(hint->LocalScale().x, scale, 0.02);
  }
}

TEST(TutorialColliderObject, ReportsThePlayerAlone) {
  Playtest::Prepare({});
  int reports = 0;
  TutorialColliderObject::OnPlayerTriggerEnter.SubscribeForever([&] { ++reports; });
  const auto area = Spawn(
      "[{name: Area, SphereCollider: {isTrigger: true}, TutorialColliderObject: {_onCollisionDisable: "
      "true}}]");
  // Both visitors overlap the area at the origin, and the Player tag is what tells them apart. The
  // area switches itself off after the report, as its setting asks.
  Spawn("[{name: Crab, SphereCollider: {}}]");
  Playtest::Wait(0.2);
  EXPECT_EQ(reports, 0);
  Spawn("[{name: Fisher, tag: Player, SphereCollider: {}}]");
  Playtest::Wait(0.2);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(area->IsActiveSelf());
}

// Stands in for a real runner: it reports its menus as ready, so that the base class need not wait
// for them, and notes actions instead of carrying them out. It records the stage current at the
// time of the call, which may already be past the step the action belongs to.
class RecordingRunner : public TutorialBase {
 public:
  // The stage at each action.
  std::vector<TutorialStepIds> actions;

 private:
  bool AreMenusInitialized() const override { return true; }
  void DoPopupAction(const TutorialStep&) override { actions.push_back(CurrentTutorialStage()); }
};

// Needed for the text given to Spawn to create the class by its name.
REGISTER_TYPE(RecordingRunner);

class TutorialBaseTest : public testing::Test {
 protected:
  // Fills the tables and sets the stage before the runner exists, so that the runner finds the
  // given stage as its starting point. The last second gives a chain time to run.
  void StartAt(TutorialStepIds stage) {
    StartManagers();
    // Step31 claims a popup but has no entry in the items below, so the chain passes through it
    // without stopping.
    Config<TutorialConfigScriptable>()->TutorialSteps = {
        {.id = Step30, .nextStepId = Step31},
        {.id = Step31, .nextStepId = Step32, .hasPopup = true},
        {.id = Step32, .nextStepId = Step33, .hasPopup = true}};
    // The description holds a backslash and an n as two characters, not a line break; each such
    // pair is shown as two line breaks, giving One, an empty line, then Two.
    Config<TutorialWrapperScriptable>()->items = {
        {.id = Step32, .popupTitle = "Ahoy", .popupDescription = "One.\\nTwo.", .showOnlyOnce = true}};
    SetStage(stage);
    _runner = Spawn(
                  "[{name: Runner, PopupOpener: {popupGameobject: popups/tutorial}, RecordingRunner: "
                  "{_tutorialPopup: .}}]")
                  ->Get<RecordingRunner>();
    Playtest::Wait(1);
  }

  Ref<RecordingRunner> _runner;
};

TEST_F(TutorialBaseTest, RunsAChainUpToAPopupAndOnFromItsButton) {
  StartAt(Step30);
  EXPECT_EQ(CurrentTutorialStage(), Step32);
  EXPECT_TRUE(UiInspector::ShowsText("One.\n\nTwo."));
  Playtest::Run("tap Continue; wait 1");
  // Step32 waits for its button, and its action is noted with the stage already moved on to
  // Step33.
  EXPECT_THAT(_runner->actions, ElementsAre(Step30, Step31, Step33));
  EXPECT_FALSE(UiInspector::ShowsText("Ahoy"));
}

TEST_F(TutorialBaseTest, SkipsAOnceOnlyPopupAfterARestart) {
  // Starting on Step32 is what a restart in front of the popup looks like. Reached through the
  // chain, the same popup is shown; here it is passed over without an action.
  StartAt(Step32);
  EXPECT_EQ(CurrentTutorialStage(), Step33);
  EXPECT_THAT(_runner->actions, ElementsAre());
}

TEST_F(TutorialBaseTest, WaitsForRewardsAndDropsAStepThatHasPassed) {
  StartAt(Step29);
  RewardPopup::ShowingRewards = true;
  // Both steps come up while rewards are showing. Once these end, only the current one may act: an
  // action kept from Step30 would appear as a second entry of Step31, since the stage is read at
  // the call.
  SetStage(Step30);
  SetStage(Step31);
  Playtest::Wait(1);
  EXPECT_THAT(_runner->actions, ElementsAre());
  RewardPopup::ShowingRewards = false;
  Playtest::Step();
  EXPECT_THAT(_runner->actions, ElementsAre(Step31));
}

}  // namespace
}  // namespace Pelorix
