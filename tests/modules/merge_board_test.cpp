/*
 * Plays the merge sample with simulated fingers and keys, then checks the board, its saved record
 * and the objects that show it. Many tests write a save first, open the scene on it, drag or tap
 * cells and read the result through the helpers of MergeSample. Others start from the sample's
 * first layout, whose cells are named by the constants below. Tests about restarts run their
 * sessions through InOwnProcess, with the save as the link between them. The last test needs no
 * board and draws from a spawner's table directly.
 */
#include "engine/animation/animator.h"
#include "engine/platform/files.h"
#include "engine/platform/input.h"
#include "engine/ui/image.h"
#include "modules/merge/merge_board_2d_view.h"
#include "modules/merge/merge_config_scriptable.h"
#include "modules/merge/merge_effect_handler.h"
#include "modules/merge/merge_piece.h"
#include "modules/merge/merge_spawner_random_content_scriptable.h"
#include "modules/merge_sample.h"

namespace Pelorix::Tessels::Merge {
namespace {

// In the sample's first layout.
constexpr GridPosition kChestCell{2, 3};
constexpr GridPosition kPackCell{0, 0};
constexpr GridPosition kCoinsCell{0, 6};
constexpr int kChestItems = 12;

// Gives the configuration that the running board reads as well, so a test can change a rule in
// mid-play by writing to it.
Shared<MergeConfigScriptable> BoardConfig() {
  return Assets::Load<MergeConfigScriptable>("config/merge/board");
}

// Takes over the drops beside the board.
struct Bin : Component, IDragListener {
  void OnDrag(const CellHandle&, const Vec3&) override { ++moves; }
  // Empties the cell itself before it claims the drag by returning true, so the item is not left
  // for the board to put back.
  bool InterceptCanceledDrag(const CellHandle& cell, const Vec3&) override {
    MergeManager::Instance()->DestroyItemInCell(cell);
    return true;
  }
  void OnDragEnded() override { ++drops; }

  int moves = 0;
  int drops = 0;
};

TEST_F(MergeSample, ADraggedItemFollowsTheFingerAndMerges) {
  SaveBoardWith({{{0, 0}, kSardine}, {{1, 2}, kSardine}, {{5, 6}, kPerch}});
  Open();
  const Ref<SceneObject> piece = CellObject({0, 0})->GetMergePiece()->Piece();
  EXPECT_EQ(piece->Name(), "MergePiece: Class0.Tier0 : [0, 0]");
  const Ref<Animator> target = CellObject({1, 2})->GetAnimator();

  Playtest::Press(PixelOf({0, 0}));
  // Hovers over the perch first: a sardine cannot merge with it, so that cell must not glow.
  Playtest::Move(PixelOf({5, 6}));
  EXPECT_LT(glm::distance(piece->Position(), CellObject({5, 6})->WorldPosition()), 0.02f);
  EXPECT_FALSE(CellObject({5, 6})->GetAnimator()->GetBool("MergePossibleGlow"));
  Playtest::Move(PixelOf({1, 2}));
  EXPECT_TRUE(target->GetBool("MergePossibleGlow"));
  Playtest::Release();
  EXPECT_FALSE(target->GetBool("MergePossibleGlow"));
  // A reference turns false when its object is destroyed, so the dragged piece did not outlive the
  // merge.
  EXPECT_FALSE(piece);
  EXPECT_EQ(At({1, 2}), kPerch);
  EXPECT_EQ(SavedBoard().ItemsOnBoard.size(), 2u);

  Drag({5, 6}, {1, 2});
  EXPECT_EQ(At({1, 2}), kClownfish);
  EXPECT_EQ(CountOf(kCoins), 1) << "the third tier earns a bonus";
  // Gives the used-up pieces and the effects time to vanish. The two pieces left are the clownfish
  // and its bonus coins.
  Playtest::Wait(2);
  EXPECT_EQ(Scenes::FindNamed("Pieces")->ChildCount(), 2);
  EXPECT_EQ(Scenes::Find<MergeEffectHandler>()->EffectParent->ChildCount(), 1) << "only the marker stays";
}

TEST_F(MergeSample, OtherDropsMoveSwapOrGoBackAndAreNotSaved) {
  SaveBoardWith({{{0, 0}, kSardine}, {{0, 1}, kWorm}, {{1, 0}, kGoldenKoi}, {{1, 1}, kGoldenKoi}});
  Open();
  const Ref<SceneObject> marker = Scenes::Find<MergeEffectHandler>()->SelectedEffect;
  Tap({0, 0});
  Drag({0, 0}, {3, 3});
  EXPECT_EQ(At({0, 0}), kNothing);
  EXPECT_TRUE(marker->IsActiveSelf());
  EXPECT_LT(glm::distance(PixelOf(*marker), PixelOf({3, 3})), 1);

  // A sardine dropped on a worm cannot merge, so the two change places and the worm lands in the
  // cell the drag came from.
  Drag({3, 3}, {0, 1});
  EXPECT_EQ(At({3, 3}), kWorm);
  // The drop point lies off the board, so the piece has to return to exactly where its cell is.
  Playtest::Drag(PixelOf({0, 1}), Playtest::FromTopLeft(270, 50));
  EXPECT_EQ(CellObject({0, 1})->GetMergePiece()->Piece()->Position(), CellObject({0, 1})->WorldPosition());
  Drag({1, 0}, {1, 1});
  EXPECT_EQ(CountOf(kGoldenKoi), 2) << "the top tier merges no further";
  // With swapping off, a failed merge leaves both items where they were, so the sardine stays at
  // {0, 1}.
  BoardConfig()->SwapPlacesWhenFailedToMerge = false;
  Drag({3, 3}, {0, 1});
  EXPECT_EQ(At({0, 1}), kSardine);
  // SaveBoardWith sets no seed, so a 0 here shows that the moves above have not written a new
  // record.
  EXPECT_EQ(SavedBoard().MergeSeed, 0);

  Tap({5, 5});
  EXPECT_FALSE(marker->IsActiveSelf());
}

TEST_F(MergeSample, AListenerTakesOverCancelledDrags) {
  SaveBoardWith({{{0, 0}, kSardine}});
  Open();
  const Ref<Bin> bin = SceneObject::Create("Bin")->Add<Bin>();
  MergeManager::Instance()->SetDragListener(bin);
  Drag({0, 0}, {2, 2});
  Playtest::Drag(PixelOf({2, 2}), Playtest::FromTopLeft(270, 50));
  EXPECT_GT(bin->moves, 0);
  // Two drags have ended by now, one on a free cell and one off the board, but OnDragEnded counts
  // for just one of them.
  EXPECT_EQ(bin->drops, 1);
  EXPECT_EQ(ItemCount(), 0);
}

TEST_F(MergeSample, ASecondFingerTakesTheDragOverAndTheFirstPieceGoesBack) {
  SaveBoardWith({{{0, 0}, kWorm}, {{4, 4}, kSardine}, {{4, 6}, kSardine}});
  Open();
  constexpr int kSecondFinger = 1;
  Playtest::Press(PixelOf({0, 0}));
  Playtest::Move(PixelOf({1, 1}));
  // The first finger is still down here. Steps between the press and the moves let the board see
  // them in separate frames.
  InputQueue::Press(kSecondFinger, PixelOf({4, 4}));
  Playtest::Step();
  InputQueue::Move(kSecondFinger, PixelOf({4, 6}));
  Playtest::Step();
  // The first finger lets go after it has lost the drag. That must not drop the sardine held by
  // the second finger, and the worm is already back in its cell.
  Playtest::Release();
  EXPECT_EQ(At({0, 0}), kWorm);
  EXPECT_EQ(CellObject({0, 0})->GetMergePiece()->Piece()->Position(), CellObject({0, 0})->WorldPosition());

  InputQueue::Release(kSecondFinger);
  Playtest::Step();
  EXPECT_EQ(At({4, 6}), kPerch);
  EXPECT_EQ(ItemCount(), 2);
}

TEST_F(MergeSample, NoOtherRuleMergesAndTheBoardPlaysOn) {
  SaveBoardWith({{{0, 0}, kSardine}, {{0, 1}, kSardine}});
  Open();
  for (const MergeRule rule : {MergeRule::None, MergeRule::Custom}) {
    BoardConfig()->MergingRule = rule;
    // Two sardines that swap places look the same as before, so the number of them is what tells
    // whether they merged.
    Drag({0, 0}, {0, 1});
    EXPECT_EQ(CountOf(kSardine), 2);
    // Read it as two cases: None must leave no fault in the log, and Custom must leave at least
    // one.
    EXPECT_EQ(Log::TakeFaults().empty(), rule == MergeRule::None) << "Custom is not implemented";
  }
  BoardConfig()->MergingRule = MergeRule::SameClassSameTier;
  Drag({0, 1}, {0, 0});
  EXPECT_EQ(At({0, 0}), kPerch);
}

TEST_F(MergeSample, AnOverriddenSpawnerLeavesItsTapToAListener) {
  Open();
  BoardConfig()->OverrideItemSpawningFromContainers = true;
  int selections = 0;
  Scenes::Find<MergeBoard2DView>()->OnObjectSelected.SubscribeForever(
      [&selections](const CellHandle&) { ++selections; });
  const int before = ItemCount();
  // The first tap selects the chest and the second asks it to spawn. With the override on and no
  // listener yet, nothing appears.
  Tap(kChestCell, 2);
  EXPECT_EQ(ItemCount(), before);

  MergeManager::OnTryToSpawnFromThis.SubscribeForever(
      [](const CellHandle& cell) { MergeManager::Instance()->SpawnFromContainer(cell); });
  Tap(kChestCell);
  EXPECT_EQ(ItemCount(), before + 1);
  // Of the three taps on the chest just the first counts as a selection. The third goes to the
  // listener, which spawns the item itself.
  EXPECT_EQ(selections, 1) << "a tap handed over is the listener's alone";
  EXPECT_EQ(MergeManager::Instance()->SelectedItem(), Board()->CellAt(kChestCell));
}

TEST_F(MergeSample, SecondTapsEmptyAPackAndUseUpCoins) {
  Open();
  const int before = ItemCount();
  const int seed = MergeManager::Instance()->CurretSeed();
  // A first tap selects the pack without opening it, so the count stays the same.
  Tap(kPackCell);
  EXPECT_EQ(ItemCount(), before);
  Tap(kPackCell);
  ASSERT_EQ(seed, 1);
  // Seed 1 is used as an index into the empty cells in board order: {0, 1} has index 0 and {0, 2}
  // has index 1.
  EXPECT_EQ(At({0, 2}), kWorm) << "the seed picks the second empty cell";
  EXPECT_EQ(SavedBoard().MergeSeed, seed + 2);
  Tap(kPackCell, 2);
  EXPECT_EQ(CountOf(kWorm), 4);
  EXPECT_EQ(CountOf(kShrimp), 2);
  EXPECT_EQ(At(kPackCell), kNothing);

  Tap(kCoinsCell, 2);
  EXPECT_EQ(At(kCoinsCell), kNothing);
  // The pack gave three items and vanished, and the coins were used up: 3 - 1 - 1 leaves one more
  // than before.
  EXPECT_EQ(Count(SavedBoard().ItemsOnBoard), before + 1);
}

TEST_F(MergeSample, AChestKeepsItsCountAndItsWaitOverRestarts) {
  const auto tint = [] { return CellObject(kChestCell)->GetAnimator()->Owner().Get<Image>()->GetColor(); };
  const auto itemsFromTaps = [](int taps) {
    const int before = ItemCount();
    Tap(kChestCell, taps);
    return ItemCount() - before;
  };
  InOwnProcess([&] {
    Open();
    // One tap selects the chest and five spawn. It keeps 12 - 5 = 7 items for the next session.
    EXPECT_EQ(itemsFromTaps(1 + 5), 5);
  });
  InOwnProcess([&] {
    Open();
    // Far more taps than items: the chest gives the remaining seven and then has to wait, so the
    // other taps bring nothing.
    EXPECT_EQ(itemsFromTaps(20), kChestItems - 5);
  });
  InOwnProcess([&] {
    Open();
    // 45 is less than the chest's wait, so it is still red and gives nothing. After 20 more, 65 in
    // all, it is white again. It is still selected by then, so a single tap spawns.
    Playtest::Skip(45);
    EXPECT_EQ(itemsFromTaps(2), 0);
    EXPECT_EQ(tint(), Color::Hex(0xFF0000));
    Playtest::Skip(20);
    Playtest::Step();
    EXPECT_EQ(tint(), kWhite);
    EXPECT_EQ(itemsFromTaps(1), 1);
  });
}

TEST_F(MergeSample, AFullBoardDropsNewItemsAndCostsASpawnerNothing) {
  Open();
  for (int i = 0; i < 30; ++i) PressSpace();
  EXPECT_FALSE(Board()->HasRoom());
  // One tap selects and two try to spawn. With no free cell neither may be taken off the chest's
  // count, which stays at 12.
  Tap(kChestCell, 3);
  const auto content = CellObject(kChestCell)->ItemConfig()->SpawnerContent;
  EXPECT_EQ(content.As<MergeSpawnerRandomContentScriptable>()->ContainedItems, kChestItems);
}

TEST_F(MergeSample, ASpawnDuringTheBuildWaitsAndLosesNothing) {
  SaveBoardWith({{{2, 2}, kGoldenKoi}});
  // Launches without waiting for the board, so that Space arrives while it is still being built.
  Playtest::Launch(_options);
  PressSpace();
  ASSERT_FALSE(Board()->IsMergeBoardInitialized());
  // The early spawn must not write a half-built board over the save, or the koi would be lost.
  EXPECT_EQ(SavedBoard().ItemsOnBoard.at(0).second->Item(), kGoldenKoi);
  AwaitBoard();
  EXPECT_EQ(At({2, 2}), kGoldenKoi);
  EXPECT_EQ(SavedBoard().ItemsOnBoard.size(), 2u);
}

TEST_F(MergeSample, SavedItemsThatFitNowhereAreSkipped) {
  const MergeItem unknown{MergeClass::Class5, MergeTier::Tier9};
  // {6, 0} lies below the last row and {0, -1} left of the first column. The second entry for {5,
  // 6} finds the cell taken, and the unknown item has no configuration. That leaves the perch.
  SaveBoardWith({{{6, 0}, kWorm}, {{0, -1}, kWorm}, {{5, 6}, kPerch}, {{5, 6}, kWorm}, {{1, 1}, unknown}});
  Open();
  EXPECT_EQ(At({5, 6}), kPerch);
  EXPECT_EQ(Scenes::FindNamed("Pieces")->ChildCount(), 1);
  EXPECT_TRUE(Log::Contains("Merge object not found class Class5, tier Tier9"));
}

TEST_F(MergeSample, ASaveThatNamesAForeignTypeIsSetAside) {
  const std::string key = MergeManager::TESSEL_SAVE_FILE_NAME;
  // Tries wrong type names both for the item itself and for the spawner content nested in it.
  for (const std::string item : {R"({"$type":"QuestGiverScriptable"})", R"({"$type":"Nonsense"})",
                                 R"({"SpawnerContent":{"$type":"BoardStateScriptable"}})",
                                 R"({"SpawnerContent":{"$type":"MergeSpawnerScriptableBase"}})"}) {
    // Takes a new data directory for each round, so a ".bad" file from the round before cannot
    // satisfy the check.
    _options.dataDirectory = AfterTutorial().dataDirectory;
    WriteSave(_options, key, R"({"ItemsOnBoard":[{"Key":{"x":0,"y":0},"Value":)" + item + "}]}");
    InOwnProcess([&] {
      Open();
      EXPECT_TRUE(Files::Exists(_options.dataDirectory + "/" + key + ".bad")) << item;
      // With the save set aside, the board starts from its first layout, as if there had been no
      // save.
      EXPECT_EQ(At(kChestCell), kChest);
    });
  }
}

TEST_F(MergeSample, AResetIsNotSavedAndTheSceneCanBeEnteredAgain) {
  SaveBoardWith({{{2, 2}, kGoldenKoi}});
  Open();
  Board()->ResetBoard();
  EXPECT_EQ(ItemCount(), 0);
  // The reset empties the board at once, and the first layout fills it after a short delay.
  Playtest::Wait(1.2);
  EXPECT_EQ(At(kChestCell), kChest);

  Scenes::LoadSingle("MergeSample");
  Playtest::Step(2);
  AwaitBoard();
  // The save still holds the lone koi, which shows that neither the reset nor the refill was
  // written to it.
  EXPECT_EQ(ItemCount(), 1);
  EXPECT_EQ(At({2, 2}), kGoldenKoi);
}

TEST_F(MergeSample, EveryItemHasItsOwnPieceAndIcon) {
  Open();
  const Ref<MergeManager> manager = MergeManager::Instance();
  for (const auto& entry : BoardConfig()->ClassConfigs) {
    // MaxTier is itself a tier that exists, so the loop includes it.
    for (int tier = 0; tier <= static_cast<int>(entry.MaxTier); ++tier) {
      EXPECT_TRUE(manager->GetItemConfigCopy({entry.Class, static_cast<MergeTier>(tier)}));
    }
  }
  for (const auto& config : BoardConfig()->ItemConfigs) {
    const MergeItem item = config->Item();
    // Compares the item named in the prefab with the one it was asked for, which catches a prefab
    // listed under the wrong item.
    EXPECT_EQ(manager->GetMergePiecePrefab(item).value().Root().Get<MergePiece>()->Item(), item);
    EXPECT_TRUE(manager->GetIconForItem(item)) << item.ToString();
  }
}

TEST(MergeSpawner, DrawsByWeightAndCountsOnlyWhatWasPlaced) {
  Playtest::Prepare({});
  MergeSpawnerRandomContentScriptable content;
  EXPECT_FALSE(MergeSpawnerRandomContentScriptable().GetNextItem()) << "an empty table";
  content.Contents = {
      {kSardine.Class, kSardine.Tier, 3}, {kCoins.Class, kCoins.Tier, 0}, {kWorm.Class, kWorm.Tier, 1}};
  std::vector<MergeItem> drawn;
  for (int i = 0; i < 1000; ++i) drawn.push_back(content.GetNextItem().value());
  // Weights 3, 0 and 1 give sardines 3 / 4 of 1000 draws, or 750. The standard deviation is about
  // 14, so a margin of 50 is seldom missed by chance.
  EXPECT_NEAR(std::ranges::count(drawn, kSardine), 750, 50);
  EXPECT_EQ(std::ranges::count(drawn, kCoins), 0);
  // A draw alone uses nothing up: after 1000 of them the count is still full.
  EXPECT_EQ(content.ContainedItems, content.MaxContainedItems);
}

}  // namespace
}  // namespace Pelorix::Tessels::Merge
