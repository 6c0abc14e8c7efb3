/*
 * Opens queued and stacked popups, closes them by taps or directly, and checks which one shows
 * after each step. Queued popups show one at a time in the order they were asked for; stacked ones
 * cover the queue, the newest on top, and must all go before the queue shows again. The event for
 * the last popup closed is counted throughout, since it may come just once, when neither kind is
 * left.
 */
#include "framework/bootstrap/game_bootstrapper.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "support/testing.h"

namespace Pelorix {
namespace {

class Popups : public testing::Test {
 protected:
  void SetUp() override {
    Playtest::Launch({.scene = "Tutorial"});
    PopupManager::OnLastPopupClosed.SubscribeForever([this] { ++allClosed; });
  }

  static Ref<PopupManager> Manager() { return PopupManager::Instance(); }
  static Ref<Popup> Queue() { return Manager()->ShowPopup(Manager()->PopupPrefab, false, false); }
  static Ref<Popup> Stack(bool once = false) {
    return Manager()->ShowPopup(Manager()->PopupStackablePrefab, true, once);
  }
  // A popup that is gone counts as not shown, so !Shows alone does not prove that it still waits.
  static bool Shows(const Ref<Popup>& popup) { return popup && popup->Owner().IsActiveInHierarchy(); }

  int allClosed = 0;
};

TEST_F(Popups, QueueAndStackThroughTaps) {
  const auto first = Queue();
  const auto second = Queue();
  int answers = 0;
  first->PositiveButtonAction = [&] { ++answers; };
  EXPECT_TRUE(Shows(first) && !Shows(second));
  EXPECT_NE(first->Id(), second->Id());

  const auto lower = Stack(true);
  // With once set, a second of the same prefab is refused with a null while the first is open; the
  // plain Stack() after it is not.
  EXPECT_FALSE(Stack(true));
  const auto upper = Stack();
  EXPECT_TRUE(!Shows(first) && !Shows(lower) && Shows(upper));
  EXPECT_EQ(GameBootstrapper::ScreenName(), "SampleStacked");

  Playtest::Run("wait 1; tap OK");
  EXPECT_TRUE(!upper && Shows(lower));
  Playtest::Run("wait 1; tap Cancel");
  EXPECT_TRUE(Shows(first) && !Shows(second));
  Playtest::Run("wait 1; tap OK");
  EXPECT_TRUE(Shows(second));
  EXPECT_EQ(allClosed, 0);
  Playtest::Run("wait 1; tap Close");

  EXPECT_EQ(answers, 1);
  EXPECT_EQ(allClosed, 1);
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Tutorial");
}

TEST_F(Popups, OneThatClosesOutOfTurnTakesOnlyItsOwnEntry) {
  const auto shown = Queue();
  const auto waiting = Queue();
  const auto last = Queue();
  const auto lower = Stack();
  const auto upper = Stack();

  waiting->Destroy();
  lower->Destroy();
  // A repeated Destroy must not take the entry of another popup, such as upper.
  lower->Destroy();
  shown->Destroy();
  // The queue's front is gone already, yet last must wait until the stack is empty.
  EXPECT_TRUE(Shows(upper) && !Shows(last));
  upper->Destroy();
  EXPECT_TRUE(Shows(last));

  // Its object lives to the end of the frame, but it no longer holds up the next.
  last->Destroy();
  EXPECT_EQ(allClosed, 1);
  EXPECT_TRUE(Shows(Queue()));
}

// The debug view stays above the popups, so that its buttons can open several of them by touch.
TEST(PopupsByTouch, WaitInTurnAndStackOverEachOther) {
  Playtest::Launch({.debug = true});
  std::vector<std::string> closed;
  PopupManager::PopupClosed.SubscribeForever([&](const std::string& name) { closed.push_back(name); });
  int allClosed = 0;
  PopupManager::OnLastPopupClosed.SubscribeForever([&] { ++allClosed; });
  Playtest::Run("start; wait 1; tap DebugHandle; tap DebugTabs/Popups");
  Playtest::Run("tap Queued; tap Queued; tap Stacked; tap Stacked; tap DebugHandle; wait 1");

  const std::pair<const char*, const char*> answers[] = {{"SampleStacked", "OK"},
                                                         {"SampleStacked", "Cancel"},
                                                         {"SampleQueued", "OK"},
                                                         {"SampleQueued", "Close"}};
  // The stacked pair is answered before the queued pair, though opened later; allClosed is still 0
  // before the fourth answer.
  for (const auto& [screen, button] : answers) {
    EXPECT_EQ(GameBootstrapper::ScreenName(), screen);
    EXPECT_EQ(allClosed, 0);
    Playtest::Run(fmt::format("tap {}; wait 1", button));
  }
  EXPECT_THAT(closed, testing::ElementsAre("SampleStacked", "SampleStacked", "SampleQueued", "SampleQueued"));
  EXPECT_EQ(allClosed, 1);
  EXPECT_EQ(GameBootstrapper::ScreenName(), "Tutorial");
}

}  // namespace
}  // namespace Pelorix
