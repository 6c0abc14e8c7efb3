/*
 * Plays the orders that sit on top of the merge board: items are merged, an order is delivered
 * from the list, and the quest states, the board and the scenery are checked. The fixture builds
 * on MergeSample, so its board and save helpers work here too. The quests keep their own save
 * beside the board's, and a test can write either one before it opens the scene.
 */
#include "engine/platform/files.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_inspector.h"
#include "modules/merge_sample.h"
#include "modules/mergequests/quest_list_item.h"
#include "modules/mergequests/quest_manager.h"
#include "modules/mergequests/quest_preview.h"
#include "modules/mergequests/quest_view.h"

namespace Pelorix::Tessels::MergeQuests {
namespace {

using namespace Merge;
using testing::ElementsAre;

constexpr int kSupper = 1;
constexpr const char* kSupperText = "Two perch for supper";

class MergeQuestSample : public MergeSample {
 protected:
  // Of the open list, from the top.
  static std::vector<Ref<Button>> DeliverButtons() {
    std::vector<Ref<Button>> buttons;
    for (const auto& row : Scenes::Find<QuestView>()->Owner().GetAllInChildren<QuestListItem>()) {
      buttons.push_back(row->Owner().GetInChildren<Button>());
    }
    return buttons;
  }

  // Opens the list, presses the top button and closes the list again, so that the board can be
  // reached afterwards. If the order cannot be met yet, the same taps leave it open.
  static void DeliverFirstOrder() {
    Playtest::Run("tap OpenOrders; wait 0.5");
    Playtest::Tap(PixelOf(DeliverButtons().at(0)->Owner()));
    Playtest::Run("wait 0.2; tap QuestList/Close; wait 0.2");
  }

  static std::vector<int> Active() { return QuestManager::Instance()->GetActiveQuests(); }
};

TEST_F(MergeQuestSample, AnOrderIsMergedDeliveredAndStillDoneAfterARestart) {
  // Used right after the delivery and again after the restart, so both sessions have to show the
  // same state.
  const auto expectDelivered = [] {
    EXPECT_THAT(Active(), ElementsAre(2, 3, 4));
    EXPECT_EQ(CountOf(kPerch), 0);
    EXPECT_EQ(CountOf(kChest), 2);
    EXPECT_EQ(At({3, 1}), kNothing);
    EXPECT_TRUE(Scenes::FindNamed("Rowboat"));
    EXPECT_TRUE(Scenes::FindNamed("HarbourCloud"));
    EXPECT_FALSE(UiInspector::ShowsText(kSupperText));
  };
  // The second session runs apart from the first, so the layout is handed over in a file and not
  // in a variable.
  const std::string layoutFile = Playtest::MakeTemporaryDirectory() + "/layout.txt";
  InOwnProcess([&] {
    Open();
    DeliverFirstOrder();
    EXPECT_TRUE(UiInspector::ShowsText(kSupperText)) << "one perch is not enough";
    EXPECT_FALSE(Scenes::FindNamed("Rowboat"));

    // Merges the second perch that the order needs, which leaves {3, 1} empty.
    Drag({3, 1}, {3, 2});
    DeliverFirstOrder();
    expectDelivered();
    Files::Write(layoutFile, Layout());
  });
  // 2 marks a delivered quest, 1 an active one and 0 one that is not open yet. Delivering quest 1
  // has opened 4, while 5 and 6 still wait.
  EXPECT_EQ(ReadSave(_options, QuestManager::TESSEL_SAVE_FILE_NAME),
            R"({"questStates":{"1":2,"2":1,"3":1,"4":1,"5":0,"6":0}})");
  InOwnProcess([&] {
    Open();
    expectDelivered();
    EXPECT_EQ(Layout(), Files::Read(layoutFile)) << "the board is back as it was left";
  });
}

TEST_F(MergeQuestSample, TheListSwapsADeliveredRowForItsSuccessorAndTakesTheFirstItems) {
  SaveBoardWith({{{0, 4}, kPerch}, {{1, 0}, kPerch}, {{1, 1}, kPerch}});
  Open();
  Playtest::Run("tap OpenOrders; wait 0.5");
  Playtest::Tap(PixelOf(DeliverButtons().at(0)->Owner()));
  Playtest::Step();
  // The order takes two perch in board order, from {0, 4} and {1, 0}, and leaves the one at {1,
  // 1}.
  EXPECT_EQ(CountOf(kPerch), 1);
  EXPECT_EQ(At({1, 1}), kPerch);
  EXPECT_TRUE(UiInspector::ShowsText("The whole crew"));
  ASSERT_EQ(DeliverButtons().size(), 3u);
  for (const Ref<Button>& button : DeliverButtons()) EXPECT_FALSE(button->IsInteractable());
}

TEST_F(MergeQuestSample, RequirementsForOneItemAddUp) {
  SaveBoardWith({{{0, 0}, kPerch}});
  Open();
  const Ref<QuestManager> quests = QuestManager::Instance();
  // Either requirement alone is met by the one perch on the board. Added up they ask for two, so
  // CompleteQuest must change nothing until a second perch is there.
  quests->TryGetQuestScriptableById(kSupper)->questRequirements = {{kPerch, 1}, {kPerch, 1}};
  quests->CompleteQuest(kSupper);
  EXPECT_TRUE(quests->IsQuestActive(kSupper));
  MergeManager::Instance()->SpawnNewItem(kPerch);
  EXPECT_TRUE(quests->CanCompleteQuest(kSupper));
}

TEST_F(MergeQuestSample, AnOlderRecordKeepsItsOrderAndGainsTheNewQuests) {
  WriteSave(_options, QuestManager::TESSEL_SAVE_FILE_NAME, R"({"questStates":{"99":1,"3":1,"2":2}})");
  Open();
  // Stored quests come first, in the order of the record, even 99, which has no text in the
  // preview below. Then come the quests the record lacks: 1, which is open from the start, and 5,
  // which follows the finished 2. Quest 4 still waits for 1.
  EXPECT_THAT(Active(), ElementsAre(99, 3, 1, 5));
  EXPECT_FALSE(Scenes::FindNamed("HarbourCloud"));
  // The preview goes through 3, 1 and 5, and a further tap brings it round to the first again.
  for (const char* text : {"My aquarium", kSupperText, "the big ones", "My aquarium"}) {
    EXPECT_TRUE(UiInspector::ShowsText(text)) << text;
    Playtest::Run("wait 0.5; tap NextOrder");
  }
}

TEST_F(MergeQuestSample, APreviewHiddenDuringTheBuildComesBackToLife) {
  SaveBoardWith({{{0, 0}, kPerch}, {{0, 1}, kPerch}});
  Playtest::Launch(_options);
  Playtest::Step(2);
  ASSERT_FALSE(Board()->IsMergeBoardInitialized());
  const Ref<QuestPreview> preview = Scenes::Find<QuestPreview>();
  // The preview is inactive at the moment the board becomes ready, so it has to catch up when it
  // is switched on again.
  preview->Owner().SetActive(false);
  AwaitBoard();
  preview->Owner().SetActive(true);
  Playtest::Step();
  EXPECT_TRUE(UiInspector::ShowsText(kSupperText));
  DeliverFirstOrder();
  EXPECT_FALSE(UiInspector::ShowsText(kSupperText));
}

}  // namespace
}  // namespace Pelorix::Tessels::MergeQuests
